#pragma once
// What a frame draws: textured, tinted triangles in world points (origin bottom left), in
// drawing order. The scene graph is walked into one DrawList per frame; a backend turns it
// into pixels. Consecutive quads with the same texture and blend mode share one command.

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// A backend's handle for an uploaded texture; 0 means "no texture" (solid colour).
using TextureId = uint32_t;

enum class BlendMode : uint8_t { Alpha, Additive };

struct Vertex {
    Vec2 position;  // world points
    Vec2 uv;        // 0..1, v = 0 at the top of the image
    Color4B color;  // tint and opacity, multiplied with the texel
};

struct DrawCommand {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
public:
    void clear() {
        m_vertices.clear();
        m_indices.clear();
        m_commands.clear();
    }

    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void addQuad(TextureId texture, BlendMode blend, const Vertex (&corners)[4]) {
        const auto base = static_cast<uint32_t>(m_vertices.size());
        m_vertices.insert(m_vertices.end(), corners, corners + 4);
        if (m_commands.empty() || m_commands.back().texture != texture ||
            m_commands.back().blend != blend) {
            m_commands.push_back({texture, blend, static_cast<uint32_t>(m_indices.size()), 0});
        }
        const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        m_indices.insert(m_indices.end(), idx, idx + 6);
        m_commands.back().indexCount += 6;
    }

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    size_t quadCount() const { return m_vertices.size() / 4; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<DrawCommand> m_commands;
};

}  // namespace eng
