/*
 * Launches the application delegate on a temporary asset folder, then sends it the events of an
 * app's life through the director. A launch returns an error text on failure and nothing on
 * success, so the tests assert false when it should work. The director, file search paths, font
 * cache, texture loader and key-value store are shared singletons, so the fixture resets or
 * redirects them around each test. A font has to be written before any launch that is meant to
 * succeed.
 */
#include "game/app/AppDelegate.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "backends/common/PngWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontCache.h"
#include "game/shell/QBScene.h"
#include "game/shell/QBTextureLoader.h"
#include "support/AppTestFixture.h"

namespace {

class AppDelegateTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Search paths outlive a test in the singleton; one left over could supply the font that
        // the missing-font test needs to be absent.
        eng::FileUtils::instance().setSearchPaths({});
        eng::FontCache::instance().clear();
        m_options.assetsDir = m_dir.string();
        m_options.saveDir = (m_dir / "save").string();
        // The store is opened on the same folder the launch options name, so the saves checked
        // below land under the temporary directory.
        eng::KeyValueStore::instance().open(m_options.saveDir);
    }
    void TearDown() override {
        QBTextureLoader::Inst()->UnloadAllTextures();
        eng::FontCache::instance().clear();
        AppTest::TearDown();
    }

    // A one-glyph font and its page, enough for labels to load.
    void writeFont() {
        std::filesystem::create_directories(m_dir / "fonts");
        std::ofstream(m_dir / "fonts" / "pressStart2P_8.fnt")
            << "info face=\"t\" size=8\n"
               "common lineHeight=8 base=7 scaleW=8 scaleH=8 pages=1\n"
               "page id=0 file=\"pressStart2P_8.png\"\n"
               "chars count=1\n"
               "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        // 8 x 8 pixels of 4 bytes make 256 bytes, all 255: an opaque white page of the size the
        // descriptor states. A failed assertion here returns from this helper only, and the
        // calling test goes on.
        ASSERT_TRUE(eng::writePng((m_dir / "fonts" / "pressStart2P_8.png").string(), 8, 8,
                                  std::vector<uint8_t>(8 * 8 * 4, 255)));
    }

    LaunchOptions m_options;
};

// No font is written, so the launch must stop with the full path in its error and leave no scene
// running.
TEST_F(AppDelegateTest, AMissingFontIsAStartUpErrorNamingThePath) {
    AppDelegate delegate;
    const auto error = delegate.applicationDidFinishLaunching(m_options);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(m_dir.string() + "/fonts/pressStart2P_8.fnt"), std::string::npos)
        << *error;
    EXPECT_EQ(eng::Director::instance().runningScene(), nullptr);
}

TEST_F(AppDelegateTest, LaunchStartsTheMainMenuWithAssetsAppended) {
    writeFont();
    // A path set beforehand shows that launch appends the assets folder and keeps the existing
    // entries ahead of it.
    eng::FileUtils::instance().setSearchPaths({"/nonexistent-first"});
    AppDelegate delegate;
    ASSERT_FALSE(delegate.applicationDidFinishLaunching(m_options));
    EXPECT_EQ(eng::FileUtils::instance().searchPaths(),
              (std::vector<std::string>{"/nonexistent-first", m_dir.string()}));
    EXPECT_DOUBLE_EQ(eng::Director::instance().animationInterval(), 1.0 / 60.0);
    const QBScene* content = QBScene::contentOf(eng::Director::instance().runningScene());
    ASSERT_TRUE(content);
    EXPECT_STREQ(content->className(), "QBMainMenu");
    // Only the font page of the preload list exists here.
    EXPECT_EQ(QBTextureLoader::Inst()->loadedCount(), 1u);
}

TEST_F(AppDelegateTest, BackgroundStopsOnlyTheFrameLoopAndSavesTheStore) {
    writeFont();
    AppDelegate delegate;
    ASSERT_FALSE(delegate.applicationDidFinishLaunching(m_options));
    eng::Director& director = eng::Director::instance();
    const std::filesystem::path store = m_dir / "save" / "store.json";
    eng::KeyValueStore::instance().setInteger("probe", 1);

    director.dispatchEvent({eng::InputEvent::Kind::Background, 0, {}});
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(std::filesystem::exists(store));
    EXPECT_EQ(music(), "sound/music_menu");  // music is left as it was
    // While in the background, a call to the main loop must not advance the frame count; after the
    // return to the foreground, the same call adds exactly one.
    const uint64_t frames = director.frameCount();
    director.mainLoop(1.f / 60);
    EXPECT_EQ(director.frameCount(), frames);

    director.dispatchEvent({eng::InputEvent::Kind::Foreground, 0, {}});
    EXPECT_TRUE(director.isAnimating());
    director.mainLoop(1.f / 60);
    EXPECT_EQ(director.frameCount(), frames + 1);

    // The background save already wrote the probe as 1. Changing it to 2 before quitting means
    // that reading 2 from the file proves a second save.
    eng::KeyValueStore::instance().setInteger("probe", 2);
    director.dispatchEvent({eng::InputEvent::Kind::Quit, 0, {}});
    EXPECT_TRUE(director.isEnding());
    std::ifstream in(store);
    EXPECT_EQ(nlohmann::json::parse(in).value("probe", 0), 2);
}

}  // namespace
