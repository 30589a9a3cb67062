// The survival level played frame by frame: the run starts on the start-wave button, its clock
// shows on the HUD and stops with the level, and when the base falls the run's score is offered
// to the survival record.

#include <algorithm>

#include "game/battle/QBFreeModeManager.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/level/LevelFixture.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBLevelLoseWindow.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"

namespace level_test {
namespace {

class SurvivalTest : public LevelTest {
protected:
    void startSurvival() {
        eng::Director::instance().runWithScene(QBLevel::freeModeScene());
        frames(1);
        level = QBLevel::m_instance;
        ASSERT_TRUE(level);
        director = level->freeModeManager();
        ASSERT_TRUE(director);
    }
    void tap(const eng::Node* node) {
        const eng::Rect box = node->worldBoundingBox();
        backend.tap({box.midX(), box.midY()});
        frames(1);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }
    std::string clock() const { return director->timerLabel()->string(); }

    QBFreeModeManager* director = nullptr;
};

TEST_F(SurvivalTest, ThePressSendsTheFirstShipAndStartsTheClock) {
    startSurvival();
    EXPECT_FALSE(level->waveManager());
    ASSERT_TRUE(director->timerLabel());
    EXPECT_EQ(clock(), "00:00");
    seconds(3);
    EXPECT_TRUE(level->enemies().empty());  // nothing comes before the press
    EXPECT_EQ(clock(), "00:00");

    pressStartWave();
    ASSERT_EQ(level->enemies().size(), 1u);
    EXPECT_EQ(level->enemies().front()->type(), QBEnemy::AssaultEnemy1);
    EXPECT_FALSE(startWaveButton());
    const float gap = director->timeToNextEnemy();
    seconds(gap - 0.1f);
    EXPECT_EQ(level->enemies().size(), 1u);
    seconds(0.2f);
    EXPECT_EQ(level->enemies().size(), 2u);

    seconds(7.5f - gap);
    EXPECT_EQ(director->secondsSurvived(), 7);
    EXPECT_EQ(clock(), "00:07");
    // The button does not come back, however the field empties.
    for (const auto& ship : level->enemies()) {
        ship->setDamage(1000, QBProjectile::Laser);
    }
    ASSERT_TRUE(runUntil([&] { return level->enemies().empty(); }, 10 * 60));
    EXPECT_FALSE(startWaveButton());
}

TEST_F(SurvivalTest, AWindowStopsTheClockAndEverySpeedCountsItInTicks) {
    startSurvival();
    pressStartWave();
    seconds(2.5f);
    ASSERT_EQ(director->secondsSurvived(), 2);

    tap(gui()->pauseButton());
    ASSERT_TRUE(level->isPaused());
    const size_t ships = level->enemies().size();
    seconds(10);
    EXPECT_EQ(director->secondsSurvived(), 2);
    EXPECT_EQ(level->enemies().size(), ships);
    gui()->closeWindow(gui()->currentWindow(), true);
    ASSERT_FALSE(level->isPaused());

    // At double speed a displayed frame plays two ticks; 300 ticks are still 5 s of the run.
    tap(gui()->speedButton());
    ASSERT_EQ(level->gameSpeed(), 2.f);
    seconds(5);
    EXPECT_EQ(director->secondsSurvived(), 7);
}

// With no turret the ships wear the base down. The run's score replaces the record only when
// it beats it, and is offered once: more frames with the lose window open change nothing.
TEST_F(SurvivalTest, WhenTheBaseFallsTheRecordKeepsTheBetterScore) {
    constexpr int kHighRecord = 100000;
    for (int stored : {0, kHighRecord}) {
        SCOPED_TRACE(stored);
        SetUp();
        QBPlayerInfo::instance()->freeModeRecord(stored);
        startSurvival();
        pressStartWave();
        ASSERT_TRUE(runUntil([&] { return gui()->currentWindow() != nullptr; }, 60 * 60 * 5));
        EXPECT_EQ(gui()->currentWindow()->tag(), QBWindow::WindowLevelLose);
        EXPECT_EQ(level->base()->health(), 0.f);

        const int survived = director->secondsSurvived();
        EXPECT_GT(survived, 10);
        const int score = QBFreeModeManager::kPointsPerSecond * survived;
        EXPECT_EQ(director->score(), score);
        EXPECT_EQ(QBPlayerInfo::instance()->freeModeRecord(), std::max(stored, score));
        EXPECT_EQ(eng::KeyValueStore::instance().getInteger("freeModeRecord", -1),
                  std::max(stored, score));
        seconds(10);
        EXPECT_EQ(director->secondsSurvived(), survived);
        EXPECT_EQ(QBPlayerInfo::instance()->freeModeRecord(), std::max(stored, score));
        TearDown();
    }
}

// The hit that brings the base down ends the run in the middle of a frame: the clock must not
// count that frame's second after the score has gone to the record. Tried at every frame of a
// second, so one of them is the frame in which the clock ticks.
TEST_F(SurvivalTest, TheClockStopsInTheFrameTheBaseFalls) {
    constexpr eng::Vec2 kOverTheBase{100, 300};
    for (int offset = 0; offset < 60; ++offset) {
        SCOPED_TRACE(offset);
        SetUp();
        startSurvival();
        pressStartWave();
        frames(60 + offset);
        QBBase* base = level->base();
        base->setDamage(base->health() - 1.f);
        shipAt(*level, QBEnemy::AssaultEnemy1, kOverTheBase);
        const int before = director->secondsSurvived();
        frames(1);
        ASSERT_EQ(base->health(), 0.f);
        EXPECT_EQ(director->secondsSurvived(), before);
        EXPECT_EQ(QBPlayerInfo::instance()->freeModeRecord(), director->score());
        TearDown();
    }
}

// The lose window stands where the clock is; the clock rises over it, above its panel, so the
// run's time stays in sight with its score, and goes back to its place when a repair lets the
// run go on.
TEST_F(SurvivalTest, TheClockStaysInSightOverTheLoseWindow) {
    startSurvival();
    QBPlayerInfo::instance()->healths(1);
    pressStartWave();
    seconds(12.5f);
    eng::Label* clockLabel = director->timerLabel();
    ASSERT_TRUE(clockLabel);
    const eng::Rect home = clockLabel->worldBoundingBox();
    level->base()->setDamage(level->base()->maxHealth());
    auto* window = dynamic_cast<QBLevelLoseWindow*>(gui()->currentWindow());
    ASSERT_TRUE(window);

    const float panelTop =
        window->convertToWorldSpace({0.f, QBOutcomeWindowLayout::kLosePanel.height / 2.f}).y;
    const eng::Rect raised = clockLabel->worldBoundingBox();
    EXPECT_GE(raised.minY(), panelTop);
    EXPECT_LE(raised.maxY(), eng::Director::instance().visibleSize().height);
    EXPECT_GT(clockLabel->zOrder(), window->zOrder()) << "drawn over the window and its dimmer";
    EXPECT_EQ(clock(), "00:12");
    seconds(5.1f);
    EXPECT_EQ(window->title()->string(), "Your score: 84");
    EXPECT_EQ(clockLabel->worldBoundingBox(), raised);

    // A repair, and the run goes on: the clock back in its place.
    gui()->showLevelLoseWindow(director->secondsSurvived());
    window = dynamic_cast<QBLevelLoseWindow*>(gui()->currentWindow());
    ASSERT_TRUE(window && window->healthButton());
    tap(window->healthButton());
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_EQ(clockLabel->worldBoundingBox(), home);
    EXPECT_EQ(clockLabel->zOrder(), 0);
}

}  // namespace
}  // namespace level_test
