#pragma once
// A level running in the director (the level tests' fixture) plus what the ships' and the
// HUD's own looks need: the flame sheet, the explosion frames, the spark square and the HUD
// icons, made in memory at known sizes, and the sound files of explosions and the bad-action
// sound, so that what is played can be heard on the fake backend.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/battle/level/LevelFixture.h"

namespace battle_test {

// The flame sheet: three 12 x 6 bands.
constexpr int kFlameW = 12;
constexpr int kFlameSheetH = 18;
// Explosion frame n of the second series is kExplosionFrameW + n pixels wide.
constexpr int kExplosionFrameW = 30;
// Ship frames of the level fixture's sheets.
constexpr float kHullW = level_test::kShipW;
constexpr float kHullH = level_test::kShipSheetH / 3.f;

class BattleTest : public level_test::LevelTest {
protected:
    explicit BattleTest(eng::Size visible = {800, 480}) : LevelTest(visible) {}

    void SetUp() override {
        LevelTest::SetUp();
        auto& cache = eng::TextureCache::instance();
        const auto art = [&cache](const std::string& name, int w, int h) {
            cache.addTexture(name, ui_test::whiteTexture(w, h));
        };
        art("ship_flame.png", kFlameW, kFlameSheetH);
        art("pixel.png", 4, 4);
        art("mines_icon.png", 21, 20);
        // Told apart by their widths, as the shared animations outlive each test's textures.
        for (int i = 1; i <= 9; ++i) {
            art("explosions/exp_2_" + std::to_string(i) + ".png", kExplosionFrameW + i, 32);
        }
        m_dir = std::filesystem::temp_directory_path() /
                ("ow_battle_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "sound");
        for (const char* name : {"exp_1_1", "exp_1_2", "small_exp_1_1", "small_exp_1_2",
                                 "small_exp_1_3", "small_exp_1_4", "bad_action"}) {
            std::ofstream(m_dir / "sound" / (std::string(name) + ".ogg")) << "ogg";
        }
        eng::FileUtils::instance().setSearchPaths({m_dir.string()});
    }

    void TearDown() override {
        LevelTest::TearDown();
        eng::FileUtils::instance().setSearchPaths({});
        std::filesystem::remove_all(m_dir);
    }

    // Sounds played so far whose path contains `part`.
    int played(const std::string& part) const {
        return static_cast<int>(std::count_if(
            backend.effects().begin(), backend.effects().end(),
            [&part](const std::string& p) { return p.find(part) != std::string::npos; }));
    }

    // Taps the centre of `node`'s box through the touch dispatcher.
    void tap(const eng::Node* node) {
        const eng::Rect box = node->worldBoundingBox();
        backend.tap({box.midX(), box.midY()});
        frames(1);
    }

    // Frames of 1/60 s for `seconds` (rounded to the nearest frame).
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

private:
    std::filesystem::path m_dir;
};

}  // namespace battle_test
