/*
 * Turns a rectangle of image pixels into texture coordinates, and a rectangle in node space into
 * four transformed vertices that are appended to a draw list as one quad. Nothing is kept between
 * calls.
 */
#include "engine/render/TexturedQuad.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"

namespace eng {

UvRect uvForPixels(Rect pixels, Size textureSize, bool flipX, bool flipY) {
    UvRect uv;
    if (textureSize.width > 0.f && textureSize.height > 0.f) {
        // A rectangle reaching past the image samples its edge instead of memory beyond it.
        uv.u0 = std::clamp(pixels.minX() / textureSize.width, 0.f, 1.f);
        uv.u1 = std::clamp(pixels.maxX() / textureSize.width, 0.f, 1.f);
        uv.v0 = std::clamp(pixels.minY() / textureSize.height, 0.f, 1.f);
        uv.v1 = std::clamp(pixels.maxY() / textureSize.height, 0.f, 1.f);
    }
    // Mirroring swaps the two edges and leaves the quad's corners alone: pixels 32 to 96 of a 128
    // wide texture give u 0.25 to 0.75, flipped 0.75 to 0.25.
    if (flipX) {
        std::swap(uv.u0, uv.u1);
    }
    if (flipY) {
        std::swap(uv.v0, uv.v1);
    }
    return uv;
}

void addTexturedQuad(DrawList& list, Texture* texture, BlendMode blend, const Affine& world,
                     Rect local, UvRect uv, Color4B color) {
    // Local y grows upwards but v grows downwards, so the minY corners take v1 and the maxY
    // corners v0.
    const Vertex corners[4] = {
        {world.apply({local.minX(), local.minY()}), {uv.u0, uv.v1}, color},
        {world.apply({local.maxX(), local.minY()}), {uv.u1, uv.v1}, color},
        {world.apply({local.maxX(), local.maxY()}), {uv.u1, uv.v0}, color},
        {world.apply({local.minX(), local.maxY()}), {uv.u0, uv.v0}, color},
    };
    list.addQuad(texture ? texture->textureId() : 0, blend, corners);
}

}  // namespace eng
