#pragma once
// The one way media nodes put a textured rectangle into a draw list: a rectangle in the node's
// own coordinates, a texture sub-rectangle in pixels, the node's world transform and colour.

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

class Texture;

struct UvRect {
    float u0 = 0.f, v0 = 0.f;  // top left (v = 0 at the top of the image)
    float u1 = 1.f, v1 = 1.f;  // bottom right

    constexpr bool operator==(const UvRect&) const = default;
};

// Texture coordinates of `pixels` (origin top left) in a texture of `textureSize` pixels,
// mirrored as asked, clamped to the image. A texture of no size gives the whole 0..1 range.
UvRect uvForPixels(Rect pixels, Size textureSize, bool flipX = false, bool flipY = false);

// Appends `local` (points, in the node's space) transformed by `world`. `texture` may be null:
// the quad is then drawn untextured in the colour.
void addTexturedQuad(DrawList& list, Texture* texture, BlendMode blend, const Affine& world,
                     Rect local, UvRect uv, Color4B color);

}  // namespace eng
