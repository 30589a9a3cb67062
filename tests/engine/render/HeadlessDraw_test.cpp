// A sprite drawn through the real headless renderer: the picture must come out the right way
// up and at the right place, which only a round trip through upload, draw and screenshot shows.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>

#include "backends/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/MediaTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

TEST(HeadlessDraw, SpriteAppearsUprightWhereItIsPlaced) {
    media_test::ScratchDir dir;
    // 2 x 2 image: top row red, green; bottom row blue, white.
    const unsigned char px[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                  0,   0, 255, 255, 255, 255, 255, 255};
    stbi_write_png(dir.path("quads.png").c_str(), 2, 2, 4, px, 8);

    auto backend = eng::HeadlessBackend::create(40, 30);
    ASSERT_NE(backend, nullptr);
    eng::Platform::setBackend(backend.get());
    {
        media_test::RunningScene world;
        eng::Sprite* sprite = eng::Sprite::create("quads.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(10);  // covers x 10..30, y 5..25 in points, origin bottom left
        sprite->setPosition(20, 15);
        world.scene()->addChild(sprite);

        eng::DrawList list;
        eng::Director::instance().buildDrawList(list);
        ASSERT_NE(list.commands().front().texture, 0u);
        backend->present(list, {0, 0, 0, 255});
        ASSERT_TRUE(backend->writeScreenshot(dir.path("shot.png")));
    }
    std::ifstream in(dir.path("shot.png"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    const auto shot = eng::Image::decode(bytes);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 40);
    ASSERT_EQ(shot->height(), 30);
    auto at = [&](int x, int y) {  // screenshot rows run top to bottom
        const uint8_t* p = &shot->pixels()[static_cast<size_t>((y * 40 + x) * 4)];
        return eng::Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(12, 7), (eng::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(27, 7), (eng::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(at(12, 22), (eng::Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(27, 22), (eng::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(at(5, 2), (eng::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at(12, 27), (eng::Color4B{0, 0, 0, 255}));

    // Textures must let go of the backend before it goes.
    eng::Platform::setBackend(nullptr);
    eng::TextureCache::instance().removeAllTextures();
}

}  // namespace
