#pragma once
// Draws through WebGL 1: every frame's vertices go up in one buffer, then one draw call per
// DrawList command (a run of quads with the same texture and blend mode).

#include <emscripten/html5.h>

#include <GLES2/gl2.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "backends/web/WebRenderer.h"

namespace eng {

class WebGlRenderer final : public WebRenderer {
public:
    // nullptr when the canvas (a CSS selector) gives no WebGL context with what the drawing
    // needs (32-bit indices); `why` says what was missing.
    static std::unique_ptr<WebGlRenderer> create(const std::string& canvas, std::string& why);
    ~WebGlRenderer() override;

    const char* name() const override { return "webgl"; }
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void draw(const DrawList& list, Color4B clearColor, const CanvasView& view) override;

private:
    explicit WebGlRenderer(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
    bool init(std::string& why);
    GLuint upload(int width, int height, const uint8_t* rgba);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context;
    GLuint m_program = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLint m_transform = -1;
    GLuint m_white = 0;  // what solid quads sample
    std::unordered_map<TextureId, GLuint> m_textures;
    TextureId m_nextId = 1;
    size_t m_vertexCapacity = 0;  // bytes
    size_t m_indexCapacity = 0;
};

}  // namespace eng
