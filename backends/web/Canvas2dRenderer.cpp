/*
 * Flattens a frame's draw list into one array of floats, kOpSize for each quad drawn, and passes
 * it to the page's script in a single call. Textures live on both sides under the same id: the
 * script gets the pixels, while m_textures keeps the sizes that draw needs to work out each quad's
 * source. Commands whose id is not in that table are skipped, except id 0, which draws without a
 * texture.
 */
#include "backends/web/Canvas2dRenderer.h"

#include "backends/web/SpriteQuad.h"
#include "backends/web/WebScript.h"

namespace eng {

std::unique_ptr<Canvas2dRenderer> Canvas2dRenderer::create(const std::string& canvas,
                                                           std::string& why) {
    if (!ow_js_c2d_init(canvas.c_str())) {
        why = "no Canvas 2D context";
        return nullptr;
    }
    return std::unique_ptr<Canvas2dRenderer>(new Canvas2dRenderer());
}

Canvas2dRenderer::~Canvas2dRenderer() {
    for (const auto& [id, texture] : m_textures) {
        ow_js_c2d_destroy_texture(static_cast<int>(id));
    }
}

// Gives 0 on bad input or when the script refuses. As 0 also means no texture in a draw command,
// real ids start at 1; a refused id is used up, not handed out again.
TextureId Canvas2dRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        return 0;
    }
    const TextureId id = m_nextId++;
    if (!ow_js_c2d_create_texture(static_cast<int>(id), width, height, rgba)) {
        return 0;
    }
    m_textures.emplace(id, Texture{width, height});
    return id;
}

void Canvas2dRenderer::destroyTexture(TextureId id) {
    // Erasing first tells whether the id was known, so 0 or an id already destroyed never reaches
    // the script.
    if (m_textures.erase(id) != 0) {
        ow_js_c2d_destroy_texture(static_cast<int>(id));
    }
}

void Canvas2dRenderer::resized() {
    ow_js_c2d_resized();
}

void Canvas2dRenderer::draw(const DrawList& list, Color4B clearColor, const CanvasView& view) {
    const CanvasPlacement placement{view.scale, view.picture.origin, view.drawn.height};
    const std::vector<Vertex>& vertices = list.vertices();
    const std::vector<uint32_t>& indices = list.indices();
    // Empties the array but keeps its memory for the next frame.
    m_ops.clear();
    for (const DrawCommand& command : list.commands()) {
        Texture texture{0, 0};
        if (command.texture != 0) {
            const auto it = m_textures.find(command.texture);
            if (it == m_textures.end()) {
                continue;  // destroyed since the list was built
            }
            texture = it->second;
        }
        // One past the command's last index. A tail of fewer than six is left out: 14 indices make
        // two quads.
        const uint32_t end = command.firstIndex + command.indexCount;
        // DrawList quads are four consecutive vertices, six indices each.
        for (uint32_t i = command.firstIndex; i + 6 <= end; i += 6) {
            // The first index of the six is taken as the quad's first vertex; the other three must
            // follow it in the vertex array.
            const uint32_t base = indices[i];
            if (base + 3 >= vertices.size()) {
                continue;
            }
            const auto quad =
                SpriteQuad::of(&vertices[base], texture.width, texture.height, placement);
            // Quads that SpriteQuad cannot express, and fully transparent ones, add nothing to the
            // array.
            if (!quad || quad->color.a == 0) {
                continue;
            }
            // The order is a contract with the script: texture, additive flag, four colour
            // numbers, four for the source, six for the transform, 16 in all. Changing it means
            // changing kOpSize and the script too.
            const float op[kOpSize] = {static_cast<float>(command.texture),
                                       command.blend == BlendMode::Additive ? 1.f : 0.f,
                                       static_cast<float>(quad->color.r),
                                       static_cast<float>(quad->color.g),
                                       static_cast<float>(quad->color.b),
                                       static_cast<float>(quad->color.a),
                                       quad->source[0],
                                       quad->source[1],
                                       quad->source[2],
                                       quad->source[3],
                                       quad->transform[0],
                                       quad->transform[1],
                                       quad->transform[2],
                                       quad->transform[3],
                                       quad->transform[4],
                                       quad->transform[5]};
            m_ops.insert(m_ops.end(), op, op + kOpSize);
        }
    }
    // Called even when no quad is left, so the clear colour still gets through. The count is in
    // quads, not floats: 32 floats are 2.
    ow_js_c2d_draw(m_ops.data(), static_cast<int>(m_ops.size() / kOpSize), clearColor.r,
                   clearColor.g, clearColor.b, static_cast<int>(view.pixels.width),
                   static_cast<int>(view.pixels.height));
}

}  // namespace eng
