/*
 * Turns four corners into a source rectangle and an affine transform. The placement carries three
 * corners to device pixels, and the edges between them are matched with the same edges in texels
 * to solve for the transform. A quad without area in either space gives no result.
 */
#include "backends/web/SpriteQuad.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kNoArea = 1e-6f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::optional<SpriteQuad> SpriteQuad::of(const Vertex* corners, int textureWidth, int textureHeight,
                                         const CanvasPlacement& placement) {
    const Vertex& bl = corners[0];
    const Vertex& br = corners[1];
    const Vertex& tl = corners[3];
    const Vec2 s0 = placement.toPixels(tl.position);
    const Vec2 sBottomLeft = placement.toPixels(bl.position);
    const Vec2 sBottomRight = placement.toPixels(br.position);
    // The quad's two edges on screen: left to right, and top to bottom.
    const Vec2 across{sBottomRight.x - sBottomLeft.x, sBottomRight.y - sBottomLeft.y};
    const Vec2 down{sBottomLeft.x - s0.x, sBottomLeft.y - s0.y};
    // Parallel or zero-length edges have a cross product of 0.
    if (std::fabs(cross(across, down)) < kNoArea) {
        return std::nullopt;
    }
    SpriteQuad quad;
    quad.color = bl.color;
    if (textureWidth <= 0 || textureHeight <= 0) {
        // The unit square: x runs along the top edge, y down the left one.
        quad.source = {0.f, 0.f, 1.f, 1.f};
        quad.transform = {across.x, across.y, down.x, down.y, s0.x, s0.y};
        return quad;
    }
    const auto texel = [&](const Vertex& v) {
        return Vec2{v.uv.x * textureWidth, v.uv.y * textureHeight};
    };
    const Vec2 t0 = texel(tl);
    const Vec2 tAcross{texel(br).x - texel(bl).x, texel(br).y - texel(bl).y};
    const Vec2 tDown{texel(bl).x - t0.x, texel(bl).y - t0.y};
    const float det = cross(tAcross, tDown);
    // Also keeps the divisions below away from a zero determinant.
    if (std::fabs(det) < kNoArea) {
        return std::nullopt;
    }
    // M maps texel offsets to screen offsets: M * tAcross = across, M * tDown = down.
    const float a = (across.x * tDown.y - down.x * tAcross.y) / det;
    // Cramer's rule: 16x16 texels drawn upright on 32x32 pixels have det 256, so a = d = 32 * 16 /
    // 256 = 2 and b = c = 0.
    const float c = (down.x * tAcross.x - across.x * tDown.x) / det;
    const float b = (across.y * tDown.y - down.y * tAcross.y) / det;
    const float d = (down.y * tAcross.x - across.y * tDown.x) / det;
    // The offset puts texel t0 exactly on s0: with a = d = 2, t0 = (16, 0) and s0 = (100, 50) it
    // is (68, 50).
    quad.transform = {a, b, c, d, s0.x - (a * t0.x + c * t0.y), s0.y - (b * t0.x + d * t0.y)};
    // Mirrored or turned texture coordinates can put any corner at the minimum, so all four are
    // compared; the size stays positive and the transform alone carries the mirroring.
    const float minX = std::min({texel(bl).x, texel(br).x, t0.x, texel(corners[2]).x});
    const float maxX = std::max({texel(bl).x, texel(br).x, t0.x, texel(corners[2]).x});
    const float minY = std::min({texel(bl).y, texel(br).y, t0.y, texel(corners[2]).y});
    const float maxY = std::max({texel(bl).y, texel(br).y, t0.y, texel(corners[2]).y});
    quad.source = {minX, minY, maxX - minX, maxY - minY};
    return quad;
}

}  // namespace eng
