#pragma once
// A running scene for widget tests: the engine's director with a fake backend, the interface
// atlases and the game font made in memory at the sizes the widgets cut from them (plain
// white, so nothing depends on the art), a click sound file to be heard, fresh settings,
// sound manager and player record. Touches go through the backend's event queue and the
// director's dispatcher, as on a device.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Control.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapFontData.h"
#include "engine/text/FontCache.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"
#include "game/ui/QBButton.h"
#include "game/ui/QBUiArt.h"
#include "support/EngineFixture.h"

namespace ui_test {

// Every glyph of the test font is one 8 x 8 cell: a text's size is 8 per character and 8 per
// line, as with the game's own font.
constexpr float kGlyph = 8;
// Pixel size of "rect.png"; not 1, so that a scale that forgets the picture's size shows.
constexpr int kRectSide = 4;

inline eng::Texture* whiteTexture(int w, int h) {
    return eng::Texture::create(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

inline eng::BitmapFont* testFont() {
    std::string fnt =
        "info face=\"test\" size=8\ncommon lineHeight=8 base=7 scaleW=8 scaleH=8 pages=1\n"
        "page id=0 file=\"test.png\"\n";
    for (int c = 32; c < 127; ++c) {
        fnt += "char id=" + std::to_string(c) +
               " x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    }
    auto data = eng::BitmapFontData::parse(fnt);
    return data ? eng::BitmapFont::create(std::move(*data), {whiteTexture(8, 8)}) : nullptr;
}

class UiTest : public testing_support::EngineFixture {
protected:
    static constexpr const char* kClick = "btn_onPress_2.ogg";

    void SetUp() override {
        EngineFixture::SetUp();
        m_dir = std::filesystem::temp_directory_path() /
                ("ow_ui_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "sound");
        std::ofstream(m_dir / "sound" / kClick) << "ogg";
        eng::FileUtils::instance().setSearchPaths({m_dir.string()});
        eng::KeyValueStore::instance().clear();
        m_previousSink = eng::setLogSink([](const std::string&) {});
        eng::Platform::setBackend(&backend);

        auto& cache = eng::TextureCache::instance();
        cache.addTexture(QBUiArt::kBackgrounds, whiteTexture(75, 68));
        cache.addTexture(QBUiArt::kIcons, whiteTexture(315, 244));
        cache.addTexture(QBUiArt::kBars, whiteTexture(6, 11));
        cache.addTexture(QBUiArt::kRect, whiteTexture(kRectSide, kRectSide));
        eng::FontCache::instance().addFont(QBAppSettings::m_fontPath, testFont());

        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        QBPlayerInfo::ReleaseInstance();
        setGold(0);
    }

    void TearDown() override {
        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        QBPlayerInfo::ReleaseInstance();
        EngineFixture::TearDown();
        eng::Platform::setBackend(nullptr);
        eng::TextureCache::instance().removeAllTextures();
        eng::FontCache::instance().clear();
        eng::KeyValueStore::instance().clear();
        eng::FileUtils::instance().setSearchPaths({});
        eng::setLogSink(m_previousSink);
        std::filesystem::remove_all(m_dir);
    }

    // The player's total gold (all of it level gold; the reserve starts empty).
    void setGold(int gold) { QBPlayerInfo::instance()->setMoney(gold); }

    // Puts `node` in the running scene with its anchor at `at`.
    template <typename T>
    T* show(T* node, eng::Vec2 at = {240, 160}) {
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }

    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->worldBoundingBox();
        return {box.midX(), box.midY()};
    }
    // A point well outside every widget the tests place.
    static constexpr eng::Vec2 kOutside{5, 5};

    void down(eng::Vec2 at) { touch(eng::InputEvent::Kind::TouchBegan, at); }
    void move(eng::Vec2 at) { touch(eng::InputEvent::Kind::TouchMoved, at); }
    void up(eng::Vec2 at) { touch(eng::InputEvent::Kind::TouchEnded, at); }
    void tap(eng::Vec2 at) {
        down(at);
        up(at);
    }
    void tap(const eng::Node* node) { tap(centreOf(node)); }

    // Click sounds heard so far.
    int clicks() const {
        return static_cast<int>(
            std::count_if(backend.effects().begin(), backend.effects().end(),
                          [](const std::string& path) { return path.ends_with(kClick); }));
    }

    struct Call {
        eng::Ref* sender;
        int event;
        int clicksBefore;  // click sounds already heard when the handler ran
    };
    std::vector<Call> calls;
    // A button handler that records its calls in `calls`.
    QBButton::Handler record() {
        return [this](eng::Ref* sender, int event) { calls.push_back({sender, event, clicks()}); };
    }

private:
    void touch(eng::InputEvent::Kind kind, eng::Vec2 at) {
        backend.touch(kind, at);
        frames(1);
    }

    std::filesystem::path m_dir;
    eng::LogSink m_previousSink;
};

}  // namespace ui_test
