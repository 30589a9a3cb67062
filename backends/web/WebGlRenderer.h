#pragma once
// Draws through WebGL 1: every frame's vertices go up in one buffer, then one draw call per
// DrawList command (a run of quads with the same texture and blend mode).
//
// The browser may take the context away (app switches, memory pressure, GPU resets). The loss
// is accepted with preventDefault, so that the browser may give it back; until then nothing is
// drawn, and textures made meanwhile are only recorded. On the restore the program, buffers and
// every live texture are made again under the same ids, uploaded from the pixels the texture's
// owner keeps (see Backend::createTexture): a copy here would double the textures' memory.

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
    bool contextLost() const override;

private:
    struct Texture {
        GLuint name;  // 0 while the context is lost, or when an upload after a restore failed
        int width;
        int height;
        const uint8_t* rgba;  // the owner's, alive until destroyTexture
    };

    WebGlRenderer(std::string canvas, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
    // The context's state: extension, program, buffers, fixed settings, the white texture.
    bool init(std::string& why);
    GLuint upload(int width, int height, const uint8_t* rgba);
    // upload, or 0 with nothing left behind when the GL refused it.
    GLuint uploadChecked(int width, int height, const uint8_t* rgba);
    // Made again after a restore; false (still lost) when that fails.
    bool restore();
    // Deletes every GL object and forgets its name (texture records stay).
    void releaseNames();

    static EM_BOOL onContextLost(int type, const void* reserved, void* self);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* self);

    std::string m_canvas;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context;
    bool m_lost = false;
    GLuint m_program = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLint m_transform = -1;
    GLuint m_white = 0;  // what solid quads sample
    std::unordered_map<TextureId, Texture> m_textures;
    TextureId m_nextId = 1;
    size_t m_vertexCapacity = 0;  // bytes
    size_t m_indexCapacity = 0;
};

}  // namespace eng
