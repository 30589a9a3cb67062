/*
 * Checks the texture cache from loading to release: one texture per file, removal of those nobody
 * else holds, a single report per bad file, and upload to a backend on first use. The cache, the
 * autorelease pool and a test's own RefPtr can each keep a texture alive, so the tests drain the
 * pool before they expect one to go. Files come from a scratch folder that is the search path
 * during the test.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/render/MediaTestSupport.h"
#include "support/FakeBackend.h"

namespace {

using media_test::ScratchDir;
using testing_support::FakeBackend;

class TextureCacheTest : public ::testing::Test {
protected:
    // Fake backends are locals of the test body and are already destroyed here, so the platform's
    // pointer is cleared before textures are released.
    void TearDown() override {
        eng::Platform::setBackend(nullptr);
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
    }
    eng::TextureCache& cache = eng::TextureCache::instance();
    ScratchDir dir;
};

TEST_F(TextureCacheTest, LoadsOnceAndReportsPixelSize) {
    dir.writePng("ships/hull.png", 3, 5);
    eng::Texture* first = cache.addImage("ships/hull.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelsWide(), 3);
    EXPECT_EQ(first->pixelsHigh(), 5);
    EXPECT_EQ(first->pixelSize(), eng::Size(3, 5));

    // The same file by name, by full path and by lookup is one texture.
    EXPECT_EQ(cache.addImage("ships/hull.png"), first);
    // The relative name and the full path lead to the same entry, so the count below stays at 1.
    EXPECT_EQ(cache.addImage(dir.path("ships/hull.png")), first);
    EXPECT_EQ(cache.textureForKey("ships/hull.png"), first);
    EXPECT_EQ(cache.textureCount(), 1u);

    // Rows are kept top to bottom as decoded.
    const auto& px = first->image().pixels();
    // Row 4, column 2 of a 3-pixel-wide image is pixel 4 * 3 + 2 = 14, at four bytes each.
    // writePng stores x in the first byte and y in the second.
    EXPECT_EQ(px[(4 * 3 + 2) * 4 + 0], 2);  // x of pixel (2, 4)
    EXPECT_EQ(px[(4 * 3 + 2) * 4 + 1], 4);  // y of pixel (2, 4)
}

TEST_F(TextureCacheTest, PinnedTexturesSurviveRemoveUnused) {
    dir.writePng("kept.png", 2, 2);
    dir.writePng("dropped.png", 2, 2);
    eng::RefPtr<eng::Texture> pin = cache.addImage("kept.png");
    ASSERT_NE(cache.addImage("dropped.png"), nullptr);

    // Before the pool drains, both still count as in use.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureCount(), 2u);

    // Now the cache alone holds dropped.png, while the pin still holds kept.png.
    eng::AutoreleasePool::instance().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("kept.png"), pin.get());
    EXPECT_EQ(cache.textureForKey("dropped.png"), nullptr);

    pin.reset();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureCount(), 0u);
}

TEST_F(TextureCacheTest, MissingOrBrokenImagesGiveNullAndAreLoggedOnce) {
    // This file is found but cannot be decoded, whereas the other one is never found; both kinds
    // of failure must behave alike.
    dir.writeText("broken.png", "not a png at all");
    eng::ScopedLogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.addImage("nowhere/missing.png"), nullptr);
        EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    }
    EXPECT_EQ(log.count("nowhere/missing.png"), 1u);
    EXPECT_EQ(log.count("broken.png"), 1u);
    // Six failed loads leave two lines in total, one for each file.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(cache.textureCount(), 0u);
}

TEST_F(TextureCacheTest, UploadsLazilyOncePerBackend) {
    dir.writePng("lazy.png", 4, 2);
    eng::RefPtr<eng::Texture> texture = cache.addImage("lazy.png");
    ASSERT_NE(texture, nullptr);
    // Without this the pool would still hold the texture at the end of the test, and dropping the
    // other references would not destroy it.
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(texture->textureId(), 0u);  // no backend yet: drawable, just untextured

    FakeBackend first;
    eng::Platform::setBackend(&first);
    // Asking for the id is what triggers the upload; the second request returns the same id
    // without another one.
    const eng::TextureId id = texture->textureId();
    EXPECT_NE(id, 0u);
    EXPECT_EQ(texture->textureId(), id);
    EXPECT_EQ(first.textureUploads().size(), 1u);
    EXPECT_EQ(first.textureUploads().front(), std::make_pair(4, 2));

    // A replacement backend gets its own upload; one that refuses is asked only once.
    FakeBackend refusing;
    refusing.setRefusesTextures(true);
    eng::Platform::setBackend(&refusing);
    EXPECT_EQ(texture->textureId(), 0u);
    EXPECT_EQ(texture->textureId(), 0u);
    // The refused attempt is counted as an upload, so a size of 1 shows that the second request
    // did not try again.
    EXPECT_EQ(refusing.textureUploads().size(), 1u);
    EXPECT_TRUE(first.destroyedTextures().empty());

    FakeBackend second;
    eng::Platform::setBackend(&second);
    const eng::TextureId secondId = texture->textureId();
    // The handle and the cache hold the last references. Both are dropped while the backend is
    // still alive, so it can be told to destroy the id it gave out.
    texture.reset();
    cache.removeAllTextures();
    EXPECT_EQ(second.destroyedTextures(), std::vector<eng::TextureId>{secondId});
    EXPECT_TRUE(refusing.destroyedTextures().empty());
}

}  // namespace
