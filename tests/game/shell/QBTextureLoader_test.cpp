/*
 * Checks the order of the preload list and how long loaded textures live. The loader holds on to
 * what it loaded, so the cache's clean-up of unused textures passes them over until the loader
 * lets go.
 */
#include "game/shell/QBTextureLoader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "backends/common/PngWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace {

TEST(QBTextureLoader, PreloadListOrder) {
    const auto& names = QBTextureLoader::preloadList();
    ASSERT_EQ(names.size(), 102u);
    // A set drops duplicates, so equal sizes mean no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    // Names are sorted as text, not by number: ship_12 at 39 comes before ship_2 at 40, and
    // exp_2_1 follows exp_2.
    const std::pair<size_t, const char*> positions[] = {
        {0, "background_down.png"},      {14, "turret_area_2.png"},
        {15, "tutorial_1.png"},          {29, "base/base_part_3_2.png"},
        {36, "enemies/ship_1.png"},      {37, "enemies/ship_10.png"},
        {39, "enemies/ship_12.png"},     {40, "enemies/ship_2.png"},
        {47, "enemies/ship_9.png"},      {48, "explosions/exp_1.png"},
        {49, "explosions/exp_2.png"},    {50, "explosions/exp_2_1.png"},
        {59, "explosions/exp_3.png"},    {66, "fonts/pressStart2P_8.png"},
        {78, "projectiles/laser_1.png"}, {96, "turrets/plasma_3.png"},
        {97, "turrets/platform_1.png"},  {101, "turrets/turret_radius.png"},
    };
    for (const auto& [index, name] : positions) {
        EXPECT_EQ(names[index], name) << index;
    }
}

}  // namespace

namespace {

TEST(QBTextureLoaderPinning, KeepsWhatItLoadedUntilUnloaded) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ow_loader_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "gui");
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    ASSERT_TRUE(eng::writePng((dir / "pixel.png").string(), 4, 4, pixels));
    ASSERT_TRUE(eng::writePng((dir / "gui" / "bgs.png").string(), 4, 4, pixels));
    eng::FileUtils::instance().setSearchPaths({dir.string()});
    eng::TextureCache& cache = eng::TextureCache::instance();
    // The cache is shared by the whole process, so textures left by other tests are thrown out
    // first.
    cache.removeAllTextures();

    // Every other image of the list is missing: skipped, not fatal.
    QBTextureLoader::Inst()->PreloadAllTextures();
    EXPECT_EQ(QBTextureLoader::Inst()->loadedCount(), 2u);
    // As at the end of the first frame: only the loader and the cache hold the textures.
    eng::AutoreleasePool::instance().drain();
    cache.removeUnusedTextures();
    EXPECT_NE(cache.textureForKey("pixel.png"), nullptr);
    EXPECT_NE(cache.textureForKey("gui/bgs.png"), nullptr);

    QBTextureLoader::Inst()->UnloadAllTextures();
    EXPECT_EQ(QBTextureLoader::Inst()->loadedCount(), 0u);
    // Unloading gives up the loader's hold; it is this clean-up that takes the texture out of the
    // cache.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("pixel.png"), nullptr);

    eng::FileUtils::instance().setSearchPaths({});
    std::filesystem::remove_all(dir);
}

}  // namespace
