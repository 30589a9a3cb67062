#pragma once
// A battle level running in the director, frame by frame, on a fake backend of a chosen size.
// The art is made in memory at known sizes (plain white), so the battlefield geometry is fixed
// whatever the committed art: building 128 x 120, strip 413 x 24, gap 17 x 24, bottom row
// 64 x 8 and 32 x 8, ships 36 x 48 sheets (36 x 16 frames).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "game/app/StartScenes.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/AdsAnalyticsHandlers.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/UiFixture.h"
#include "game/ui/hud/QBLevelGui.h"
#include "support/FakeBackend.h"

namespace level_test {

constexpr float kFrame = 1.f / 60.f;
constexpr int kShipW = 36;
constexpr int kShipSheetH = 48;

// A ship of `type` put on the field at `at` (points), standing still.
inline QBEnemy* shipAt(QBLevel& level, int type, eng::Vec2 at) {
    level.addEnemy(type);
    QBEnemy* ship = level.enemies().back();
    ship->setPosition(at);
    ship->body()->SetLinearVelocity({0, 0});
    ship->body()->SetTransform(QBLevelWorld::toMetres(at), 0);
    return ship;
}

class LevelTest : public ::testing::Test {
protected:
    explicit LevelTest(eng::Size visible = {800, 480}) : backend(visible) {}

    void SetUp() override {
        eng::Director::instance().purge();
        eng::Platform::setBackend(&backend);
        eng::FileUtils::instance().setSearchPaths({});
        eng::KeyValueStore::instance().clear();
        m_previousSink = eng::setLogSink([this](const std::string& line) { log.push_back(line); });
        // As the application does at launch: a battle's ways out reach the menus.
        StartScenes::installMenus();

        auto& cache = eng::TextureCache::instance();
        const auto art = [&cache](const std::string& name, int w, int h) {
            cache.addTexture(name, ui_test::whiteTexture(w, h));
        };
        art(QBBase::kBuildingImage, 128, 120);
        art(QBBase::kStripImage, 413, 24);
        art(QBBase::kGapImage, 17, 24);
        art(QBBase::kRowStartImage, 64, 8);
        art(QBBase::kRowTileImage, 32, 8);
        art("background_up.png", 64, 32);
        art(QBUiArt::kRect, 4, 4);
        art(QBUiArt::kBackgrounds, 75, 68);
        art(QBUiArt::kIcons, 315, 244);
        art(QBUiArt::kBars, 6, 11);
        art("mines.png", 24, 12);
        art("turrets/platform_1.png", 40, 20);
        art("turret_area_2.png", 80, 120);
        for (int i = 1; i <= 5; ++i) {
            art("asteroids/asteroid_" + std::to_string(i) + ".png", 40, 20);
        }
        for (int i = 1; i <= 9; ++i) {
            art("explosions/exp_" + std::to_string(i) + ".png", 16, 16);
        }
        for (int i = 1; i <= QBEnemy::kTypesCount; ++i) {
            art("enemies/ship_" + std::to_string(i) + ".png", kShipW, kShipSheetH);
        }
        eng::FontCache::instance().addFont(QBAppSettings::m_fontPath, ui_test::testFont());

        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        QBPlayerInfo::ReleaseInstance();
    }

    void TearDown() override {
        level = nullptr;
        eng::Director::instance().purge();
        eng::AutoreleasePool::instance().drain();
        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        QBPlayerInfo::ReleaseInstance();
        eng::Platform::setBackend(nullptr);
        eng::TextureCache::instance().removeAllTextures();
        eng::FontCache::instance().clear();
        eng::KeyValueStore::instance().clear();
        eng::setLogSink(m_previousSink);
    }

    // Starts a catalogued level as the game does and runs its first frame.
    void start(int pack, int index) {
        eng::Director::instance().runWithScene(QBLevel::scene(pack, index));
        frames(1);
        level = QBLevel::m_instance;
        ASSERT_TRUE(level);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Director::instance().mainLoop(kFrame);
        }
    }
    // Runs frames until `done` holds (checked after each) or `limit` frames have passed.
    template <typename Pred>
    bool runUntil(Pred done, int limit) {
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    QBLevelGui* gui() const { return level->gui(); }
    QBTextButton* startWaveButton() const { return gui()->nextWaveButton(); }
    // Taps the Start wave button through the touch dispatcher, as a player would.
    void pressStartWave() {
        QBTextButton* button = startWaveButton();
        ASSERT_TRUE(button);
        const eng::Rect box = button->worldBoundingBox();
        backend.tap({box.midX(), box.midY()});
        frames(1);
    }

    int logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    testing_support::FakeBackend backend;
    // Analytics reach the log, where logged() counts them.
    ox::AdsAnalyticsHandlers analytics{ox::AdsAnalyticsHandlers::logLine};
    eng::RefPtr<QBLevel> level;
    std::vector<std::string> log;

private:
    eng::LogSink m_previousSink;
};

}  // namespace level_test
