#pragma once
// Turns a DrawList into pixels through an SDL_Renderer (a window's or a software one on a
// surface), and keeps the textures uploaded to it. World points have their origin at the bottom
// left; SDL pixels at the top left, so y is flipped, and points are scaled to pixels for
// high-density windows.

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

class SdlRenderer {
public:
    // Takes ownership of `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* sdl() const { return m_renderer; }

    // RGBA8, rows top to bottom; nearest-neighbour sampling. 0 on failure.
    TextureId createTexture(int width, int height, const uint8_t* rgba);
    void destroyTexture(TextureId id);
    size_t textureCount() const { return m_textures.size(); }

    // Clears the target and draws `list`; `visible` is the size in points and `scale` the
    // pixels per point. Does not present.
    void draw(const DrawList& list, Color4B clearColor, Size visible, float scale);

    // The top-left width x height pixels of the target as RGBA8, rows top to bottom.
    bool readPixels(int width, int height, std::vector<uint8_t>& rgba) const;

    // Draws `list` at one pixel per point and writes that image as a PNG of the visible size.
    // Leaves the drawn frame in the target (the next draw replaces it).
    bool writeScreenshot(const DrawList& list, Color4B clearColor, Size visible,
                         const std::string& path);

    // True when drawing in software (sprite quads then go through exact rectangle copies).
    bool isSoftware() const { return m_software; }

private:
    struct Texture {
        SDL_Texture* sdl;
        int width;
        int height;
    };

    void drawTriangles(SDL_Texture* texture, const DrawList& list, uint32_t firstIndex,
                       uint32_t indexCount);
    // Draws the quads of one command, as copies where they are sprite rectangles.
    void drawQuadsAsCopies(const Texture& texture, const DrawList& list, const DrawCommand& command,
                           Size visible, float scale);

    SDL_Renderer* m_renderer;
    bool m_software = false;
    std::unordered_map<TextureId, Texture> m_textures;
    TextureId m_nextId = 1;
    std::vector<float> m_xy;  // reused every frame
};

}  // namespace eng
