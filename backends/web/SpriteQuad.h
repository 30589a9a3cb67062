#pragma once
// A DrawList quad as a Canvas 2D call: the texel rectangle to copy and the affine transform
// (a, b, c, d, e, f as setTransform takes them) that carries texels to device pixels. Quads are
// parallelograms (sprites moved, scaled, rotated, mirrored), so three corners fix the map; a
// solid quad maps the unit square instead.

#include <array>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

// Where drawn points land in the canvas: device pixels per point and the picture's top-left.
struct CanvasPlacement {
    float scale = 1.f;
    Vec2 offset;              // device pixels
    float drawnHeight = 0.f;  // points: y is flipped

    Vec2 toPixels(Vec2 point) const {
        return {offset.x + point.x * scale, offset.y + (drawnHeight - point.y) * scale};
    }
};

struct SpriteQuad {
    std::array<float, 4> source{};     // x, y, width, height in texels (0, 0, 1, 1 when solid)
    std::array<float, 6> transform{};  // texels (or the unit square) to device pixels
    Color4B color;

    // `corners` in DrawList order (bottom-left, bottom-right, top-right, top-left). A texture of
    // size 0 means a solid quad. nullopt when the quad covers nothing (no area on screen or in
    // the texture).
    static std::optional<SpriteQuad> of(const Vertex* corners, int textureWidth, int textureHeight,
                                        const CanvasPlacement& placement);
};

}  // namespace eng
