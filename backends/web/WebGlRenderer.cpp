/*
 * Draws a DrawList with one shader program, one vertex and one index buffer, and a map from the
 * engine's texture ids to GL names. create makes the context and init builds the GL state; draw
 * relies on the bindings init leaves in place. When the context is lost the names are dropped but
 * the map's entries stay, and on its return restore runs init again and uploads each texture under
 * its old id. Callers can therefore keep their ids across a loss, and draw does nothing meanwhile.
 */
#include "backends/web/WebGlRenderer.h"

#include <cstddef>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Fixed attribute slots: init binds the shader's names to them and draw points them at the fields
// of Vertex.
constexpr GLuint kPosition = 0;
constexpr GLuint kUv = 1;
constexpr GLuint kColor = 2;
// More than WebGL keeps flags for: getError hands back one flag a call.
constexpr int kMaxErrorFlags = 8;

const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_transform;  // points to clip space: scale x, y, then offset x, y
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Fragment shaders in WebGL 1 have no default float precision, so one must be declared.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Returns 0 on failure with the compiler's message in `why`; otherwise the caller owns the shader.
GLuint compile(GLenum type, const char* source, std::string& why) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        why = std::string("a shader does not compile: ") + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The desktop renderer's blend modes, on straight (not premultiplied) colours.
void useBlend(BlendMode mode) {
    // Additive adds to what is there and keeps the target's alpha: 200 at alpha 0.5 over 100 gives
    // 100 + 100 = 200, where the normal mode gives 100 + 50 = 150.
    if (mode == BlendMode::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Errors from before a loss, and the loss itself, must not count against what follows it.
void clearErrors() {
    // The bound ends the loop even if getError never reports a clean state.
    for (int i = 0; i < kMaxErrorFlags && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

std::unique_ptr<WebGlRenderer> WebGlRenderer::create(const std::string& canvas, std::string& why) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // An opaque canvas keeps the page from showing through. Depth and stencil are not needed,
    // since draw paints in list order.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) {
        why = "no WebGL context";
        return nullptr;
    }
    // The renderer owns the context from here on, so a failed init releases it through the
    // destructor.
    std::unique_ptr<WebGlRenderer> renderer(new WebGlRenderer(canvas, context));
    if (!renderer->init(why)) {
        return nullptr;
    }
    // Registered only after init has succeeded. The browser keeps the raw pointer, which the
    // destructor takes back.
    emscripten_set_webglcontextlost_callback(canvas.c_str(), renderer.get(), EM_FALSE,
                                             &WebGlRenderer::onContextLost);
    emscripten_set_webglcontextrestored_callback(canvas.c_str(), renderer.get(), EM_FALSE,
                                                 &WebGlRenderer::onContextRestored);
    return renderer;
}

WebGlRenderer::WebGlRenderer(std::string canvas, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : m_canvas(std::move(canvas)), m_context(context) {}

WebGlRenderer::~WebGlRenderer() {
    // Handlers go first so that no event reaches a dying object; the names are deleted while their
    // context is current and still exists.
    emscripten_set_webglcontextlost_callback(m_canvas.c_str(), nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(m_canvas.c_str(), nullptr, EM_FALSE, nullptr);
    emscripten_webgl_make_context_current(m_context);
    releaseNames();
    emscripten_webgl_destroy_context(m_context);
}

// Forgets the GL objects but keeps the texture entries, which restore needs. The capacities go
// back to 0 so that the next draw allocates storage for the new buffers. Deleting name 0 is
// ignored by GL, so a second call does no harm.
void WebGlRenderer::releaseNames() {
    for (auto& [id, texture] : m_textures) {
        glDeleteTextures(1, &texture.name);
        texture.name = 0;
    }
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteProgram(m_program);
    m_white = m_vertexBuffer = m_indexBuffer = m_program = 0;
    m_vertexCapacity = m_indexCapacity = 0;
}

bool WebGlRenderer::contextLost() const {
    // The flag covers the time between the context coming back and its state being made again;
    // the query covers a loss whose event has not arrived yet.
    return m_lost || emscripten_is_webgl_context_lost(m_context);
}

EM_BOOL WebGlRenderer::onContextLost(int /*type*/, const void* /*reserved*/, void* self) {
    auto* renderer = static_cast<WebGlRenderer*>(self);
    // Stays set until restore succeeds, which keeps draw and createTexture away from GL state that
    // no longer exists.
    renderer->m_lost = true;
    // Now, while every GL call is quietly ignored, the dead names free their slots; after the
    // restore each delete would be an error the browser reports (and it stops reporting errors
    // after a few dozen).
    emscripten_webgl_make_context_current(renderer->m_context);
    renderer->releaseNames();
    log("WebGlRenderer: the WebGL context was lost; waiting for it to come back");
    return EM_TRUE;  // preventDefault: without it the browser never restores the context
}

EM_BOOL WebGlRenderer::onContextRestored(int /*type*/, const void* /*reserved*/, void* self) {
    auto* renderer = static_cast<WebGlRenderer*>(self);
    // If the rebuild fails the renderer goes on reporting a loss, and draw stays idle.
    renderer->m_lost = !renderer->restore();
    return EM_TRUE;
}

// Rebuilds in the order of creation: program, buffers and white texel through init, then the
// textures. Only a failed init counts as failure.
bool WebGlRenderer::restore() {
    emscripten_webgl_make_context_current(m_context);
    clearErrors();
    std::string why;
    if (!init(why)) {
        log("WebGlRenderer: the restored WebGL context cannot draw (%s)", why.c_str());
        return false;
    }
    // uploadChecked blames any pending error on its own upload, so errors left by init would make
    // the first texture look failed.
    clearErrors();
    int failed = 0;
    for (auto& [id, texture] : m_textures) {
        texture.name = uploadChecked(texture.width, texture.height, texture.rgba);
        if (texture.name == 0) {
            // The entry stays with name 0, and draw skips the commands that use it.
            ++failed;
        }
    }
    if (failed > 0) {
        log("WebGlRenderer: %d of %zu textures did not upload again", failed, m_textures.size());
    }
    log("WebGlRenderer: the WebGL context is back, %zu textures uploaded again",
        m_textures.size() - static_cast<size_t>(failed));
    return true;
}

bool WebGlRenderer::init(std::string& why) {
    emscripten_webgl_make_context_current(m_context);
    // WebGL 1 draws with 8 or 16-bit indices unless this extension is on, and it must be enabled
    // again on a restored context. draw passes 32-bit ones.
    if (!emscripten_webgl_enable_extension(m_context, "OES_element_index_uint")) {
        why = "WebGL without 32-bit indices";
        return false;
    }
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, why);
    // Compiled only if the vertex shader did, so `why` keeps the first failure.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, why) : 0;
    if (!fs) {
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    // Locations bound by name take effect at the next link, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kUv, "a_uv");
    glBindAttribLocation(m_program, kColor, "a_color");
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        why = "the shaders do not link";
        return false;
    }
    glUseProgram(m_program);
    m_transform = glGetUniformLocation(m_program, "u_transform");
    glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Both buffers stay bound from here on; draw fills and reads them without binding them again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColor);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const uint8_t white[4] = {255, 255, 255, 255};
    // Solid quads sample this texel: white times the vertex colour is the colour itself, so they
    // need no second shader.
    m_white = upload(1, 1, white);
    return true;
}

GLuint WebGlRenderer::upload(int width, int height, const uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pixel art: nearest texels; clamped, as WebGL 1 needs for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

// Returns 0 when GL reports an error after the upload, and deletes the name so that it does not
// leak.
GLuint WebGlRenderer::uploadChecked(int width, int height, const uint8_t* rgba) {
    GLuint texture = upload(width, height, rgba);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        texture = 0;
    }
    return texture;
}

// Returns 0 for an empty size, null pixels or an upload refused by a working context. A nonzero id
// may still have no GL texture behind it, if the context is lost.
TextureId WebGlRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        return 0;
    }
    GLuint name = 0;
    if (!contextLost()) {
        emscripten_webgl_make_context_current(m_context);
        name = uploadChecked(width, height, rgba);
        // A loss during the upload is no refusal: the entry is kept with name 0 and uploaded by
        // restore.
        if (name == 0 && !contextLost()) {
            log("WebGlRenderer: cannot upload a %dx%d texture", width, height);
            return 0;
        }
    }
    // Made while the context is lost: uploaded with the others when it comes back.
    const TextureId id = m_nextId++;
    m_textures.emplace(id, Texture{name, width, height, rgba});
    return id;
}

// An unknown id is ignored. Erasing the entry also keeps a later restore from uploading it again.
void WebGlRenderer::destroyTexture(TextureId id) {
    const auto it = m_textures.find(id);
    if (it != m_textures.end()) {
        emscripten_webgl_make_context_current(m_context);
        glDeleteTextures(1, &it->second.name);
        m_textures.erase(it);
    }
}

void WebGlRenderer::draw(const DrawList& list, Color4B clearColor, const CanvasView& view) {
    if (contextLost()) {
        return;
    }
    emscripten_webgl_make_context_current(m_context);
    const auto width = static_cast<GLsizei>(view.pixels.width);
    const auto height = static_cast<GLsizei>(view.pixels.height);
    glViewport(0, 0, width, height);
    glClearColor(clearColor.r / 255.f, clearColor.g / 255.f, clearColor.b / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<Vertex>& vertices = list.vertices();
    const std::vector<uint32_t>& indices = list.indices();
    // Tested after the clear, so an empty list still shows the clear colour.
    if (vertices.empty() || width <= 0 || height <= 0) {
        return;
    }
    // Points (origin bottom left) to clip space through the picture's box in the canvas.
    const float sx = 2.f * view.scale / view.pixels.width;
    // For a 600 pixel high canvas, scale 2, 200 points drawn and a picture starting at pixel 100,
    // sy is 4 / 600 and oy is 1 - 2 * 500 / 600 = -0.667. Point y 0 lands at -0.667 and y 200 at
    // 0.667, leaving 100 pixels free at both ends.
    const float sy = 2.f * view.scale / view.pixels.height;
    const float ox = 2.f * view.picture.minX() / view.pixels.width - 1.f;
    const float oy =
        1.f - 2.f * (view.drawn.height * view.scale + view.picture.minY()) / view.pixels.height;
    glUniform4f(m_transform, sx, sy, ox, oy);

    const size_t vertexBytes = vertices.size() * sizeof(Vertex);
    const size_t indexBytes = indices.size() * sizeof(uint32_t);
    // Storage grows to twice the need and does not shrink: 3000 bytes against a capacity of 2000
    // allocate 6000, so slowly growing lists do not reallocate each frame.
    if (vertexBytes > m_vertexCapacity) {
        m_vertexCapacity = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    if (indexBytes > m_indexCapacity) {
        m_indexCapacity = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    // glBufferSubData cannot enlarge a buffer, so the growth above must come first.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                    indices.data());
    // Offsets count from the start of the buffer bound to GL_ARRAY_BUFFER at this call. init does
    // not set them, so a restored context gets them here.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Normalized: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));

    // Commands run in list order, because blending makes later ones cover earlier ones.
    for (const DrawCommand& command : list.commands()) {
        GLuint texture = m_white;
        if (command.texture != 0) {
            const auto it = m_textures.find(command.texture);
            if (it == m_textures.end() || it->second.name == 0) {
                continue;  // destroyed since the list was built, or lost with the context
            }
            texture = it->second.name;
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        useBlend(command.blend);
        // The last argument is a byte offset into the index buffer: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
    }
}

}  // namespace eng
