#include "backends/web/WebGlRenderer.h"

#include <cstddef>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr GLuint kPosition = 0;
constexpr GLuint kUv = 1;
constexpr GLuint kColor = 2;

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

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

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
    if (mode == BlendMode::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

std::unique_ptr<WebGlRenderer> WebGlRenderer::create(const std::string& canvas, std::string& why) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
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
    std::unique_ptr<WebGlRenderer> renderer(new WebGlRenderer(context));
    if (!renderer->init(why)) {
        return nullptr;
    }
    return renderer;
}

WebGlRenderer::WebGlRenderer(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : m_context(context) {}

WebGlRenderer::~WebGlRenderer() {
    emscripten_webgl_make_context_current(m_context);
    for (const auto& [id, texture] : m_textures) {
        glDeleteTextures(1, &texture);
    }
    emscripten_webgl_destroy_context(m_context);
}

bool WebGlRenderer::init(std::string& why) {
    emscripten_webgl_make_context_current(m_context);
    if (!emscripten_webgl_enable_extension(m_context, "OES_element_index_uint")) {
        why = "WebGL without 32-bit indices";
        return false;
    }
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, why);
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, why) : 0;
    if (!fs) {
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kUv, "a_uv");
    glBindAttribLocation(m_program, kColor, "a_color");
    glLinkProgram(m_program);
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

TextureId WebGlRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        return 0;
    }
    emscripten_webgl_make_context_current(m_context);
    const GLuint texture = upload(width, height, rgba);
    if (glGetError() != GL_NO_ERROR) {
        log("WebGlRenderer: cannot upload a %dx%d texture", width, height);
        glDeleteTextures(1, &texture);
        return 0;
    }
    const TextureId id = m_nextId++;
    m_textures.emplace(id, texture);
    return id;
}

void WebGlRenderer::destroyTexture(TextureId id) {
    const auto it = m_textures.find(id);
    if (it != m_textures.end()) {
        emscripten_webgl_make_context_current(m_context);
        glDeleteTextures(1, &it->second);
        m_textures.erase(it);
    }
}

void WebGlRenderer::draw(const DrawList& list, Color4B clearColor, const CanvasView& view) {
    emscripten_webgl_make_context_current(m_context);
    const auto width = static_cast<GLsizei>(view.pixels.width);
    const auto height = static_cast<GLsizei>(view.pixels.height);
    glViewport(0, 0, width, height);
    glClearColor(clearColor.r / 255.f, clearColor.g / 255.f, clearColor.b / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<Vertex>& vertices = list.vertices();
    const std::vector<uint32_t>& indices = list.indices();
    if (vertices.empty() || width <= 0 || height <= 0) {
        return;
    }
    // Points (origin bottom left) to clip space through the picture's box in the canvas.
    const float sx = 2.f * view.scale / view.pixels.width;
    const float sy = 2.f * view.scale / view.pixels.height;
    const float ox = 2.f * view.picture.minX() / view.pixels.width - 1.f;
    const float oy =
        1.f - 2.f * (view.drawn.height * view.scale + view.picture.minY()) / view.pixels.height;
    glUniform4f(m_transform, sx, sy, ox, oy);

    const size_t vertexBytes = vertices.size() * sizeof(Vertex);
    const size_t indexBytes = indices.size() * sizeof(uint32_t);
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
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                    indices.data());
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));

    for (const DrawCommand& command : list.commands()) {
        GLuint texture = m_white;
        if (command.texture != 0) {
            const auto it = m_textures.find(command.texture);
            if (it == m_textures.end()) {
                continue;  // destroyed since the list was built
            }
            texture = it->second;
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        useBlend(command.blend);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
    }
}

}  // namespace eng
