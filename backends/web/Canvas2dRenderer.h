#pragma once
// Draws through a Canvas 2D context, for browsers without WebGL: each quad becomes one image
// copy under an affine transform (or a filled unit square), handed to the page's script as one
// array a frame. Tints other than white use tinted copies of the texture that the script keeps;
// additive quads draw with the "lighter" composite. Image smoothing is off, and set off again
// after every resize, which resets the context.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/web/WebRenderer.h"

namespace eng {

class Canvas2dRenderer final : public WebRenderer {
public:
    // The numbers of one quad in the array the script draws from.
    static constexpr int kOpSize = 16;

    // nullptr when the canvas (a CSS selector) gives no 2D context.
    static std::unique_ptr<Canvas2dRenderer> create(const std::string& canvas, std::string& why);
    ~Canvas2dRenderer() override;

    const char* name() const override { return "canvas2d"; }
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void resized() override;
    void draw(const DrawList& list, Color4B clearColor, const CanvasView& view) override;

private:
    struct Texture {
        int width;
        int height;
    };

    Canvas2dRenderer() = default;

    std::unordered_map<TextureId, Texture> m_textures;
    TextureId m_nextId = 1;
    std::vector<float> m_ops;  // reused every frame
};

}  // namespace eng
