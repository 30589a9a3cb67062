// A DrawList quad as a Canvas 2D copy: the texel rectangle and the transform that carries it to
// device pixels must put every corner where the WebGL renderer puts it.
#include "backends/web/SpriteQuad.h"

#include <gtest/gtest.h>

#include <array>

using eng::CanvasPlacement;
using eng::SpriteQuad;
using eng::Vec2;
using eng::Vertex;

namespace {

const eng::Color4B kWhite{255, 255, 255, 255};

// Bottom-left, bottom-right, top-right, top-left; uv v = 0 at the image's top.
std::array<Vertex, 4> quad(std::array<Vec2, 4> at, std::array<Vec2, 4> uv) {
    std::array<Vertex, 4> v;
    for (int i = 0; i < 4; ++i) {
        // Position and uv pair up by index, so both arrays must list the corners in the same
        // order.
        v[i] = {at[i], uv[i], kWhite};
    }
    return v;
}

// The six numbers are in the order Canvas setTransform takes them: m[0], m[1] is where the x axis
// goes, m[2], m[3] the y axis, and m[4], m[5] the shift.
Vec2 apply(const std::array<float, 6>& m, Vec2 p) {
    return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]};
}

const std::array<Vec2, 4> kWholeImage = {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
// The u values are swapped left for right, so the quad's left corners read the image's right edge.
const std::array<Vec2, 4> kMirrored = {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)};

}  // namespace

TEST(SpriteQuad, EveryCornerLandsWhereThePlacementPutsIt) {
    const CanvasPlacement placement{2.f, {10, 20}, 100};
    const struct {
        const char* name;
        std::array<Vec2, 4> at;
        std::array<Vec2, 4> uv;
    } cases[] = {
        {"upright", {Vec2(0, 0), Vec2(16, 0), Vec2(16, 8), Vec2(0, 8)}, kWholeImage},
        {"mirrored", {Vec2(5, 5), Vec2(21, 5), Vec2(21, 13), Vec2(5, 13)}, kMirrored},
        {"rotated a quarter", {Vec2(8, 0), Vec2(8, 16), Vec2(0, 16), Vec2(0, 0)}, kWholeImage},
        {"part of an atlas",
         {Vec2(30, 40), Vec2(34, 40), Vec2(34, 48), Vec2(30, 48)},
         {Vec2(0.25f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.25f), Vec2(0.25f, 0.25f)}},
    };
    // The texture is 16 by 8, not square, so swapping width and height would move the corners.
    constexpr int kTexture = 16;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = quad(c.at, c.uv);
        const auto q = SpriteQuad::of(v.data(), kTexture, kTexture / 2, placement);
        // The result is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(q);
        for (int i = 0; i < 4; ++i) {
            // For the atlas case u 0.25 to 0.5 gives texels 4 to 8, and v 0.25 to 0.5 gives 2 to
            // 4.
            const Vec2 texel{c.uv[i].x * kTexture, c.uv[i].y * kTexture / 2};
            const Vec2 want = placement.toPixels(c.at[i]);
            const Vec2 got = apply(q->transform, texel);
            EXPECT_NEAR(got.x, want.x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << "corner " << i;
        }
    }
}

TEST(SpriteQuad, TheSourceIsTheTexelBoxOfTheUvs) {
    // The u values run backwards here, yet the box keeps a positive size: x from 0.25 * 32 = 8 to
    // 16 and y from 0.5 * 16 = 8 to 16. Any mirroring has to sit in the transform.
    const auto v = quad({Vec2(0, 0), Vec2(4, 0), Vec2(4, 8), Vec2(0, 8)},
                        {Vec2(0.5f, 1), Vec2(0.25f, 1), Vec2(0.25f, 0.5f), Vec2(0.5f, 0.5f)});
    const auto q = SpriteQuad::of(v.data(), 32, 16, {1, {0, 0}, 8});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->source, (std::array<float, 4>{8, 8, 8, 8}));
}

TEST(SpriteQuad, ASolidQuadMapsTheUnitSquareAndEmptyQuadsDrawNothing) {
    const CanvasPlacement placement{1.f, {0, 0}, 10};
    const auto solid = quad({Vec2(1, 1), Vec2(5, 1), Vec2(5, 3), Vec2(1, 3)}, kWholeImage);
    // A texture size of zero means there is no image, so the transform starts from the unit square
    // instead of texels.
    const auto q = SpriteQuad::of(solid.data(), 0, 0, placement);
    ASSERT_TRUE(q);
    // The quad's top edge y = 3 lands at 10 - 3 = 7, and its bottom edge y = 1 at 9.
    EXPECT_EQ(apply(q->transform, {0, 0}), Vec2(1, 7));  // top left, y down
    EXPECT_EQ(apply(q->transform, {1, 1}), Vec2(5, 9));  // bottom right

    // Top and bottom corners coincide, so the quad has no height on the screen.
    const auto flat = quad({Vec2(1, 1), Vec2(5, 1), Vec2(5, 1), Vec2(1, 1)}, kWholeImage);
    EXPECT_FALSE(SpriteQuad::of(flat.data(), 8, 8, placement));
    // This one has an area, but all its uvs are one point, so there are no texels to copy.
    const auto noTexels = quad({Vec2(1, 1), Vec2(5, 1), Vec2(5, 3), Vec2(1, 3)},
                               {Vec2(0, 0), Vec2(0, 0), Vec2(0, 0), Vec2(0, 0)});
    EXPECT_FALSE(SpriteQuad::of(noTexels.data(), 8, 8, placement));
}
