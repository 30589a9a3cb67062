#include "game/battle/QBWaveManager.h"

#include <memory>

#include "WaveFixture.h"
#include "game/catalog/QBLevelsHelper.h"

namespace {

using Spawns = std::vector<Spawn>;

class QBWaveManagerTest : public WaveFixture {
protected:
    void TearDown() override {
        manager.reset();
        QBLevelsHelper::ReleaseInstance();
        WaveFixture::TearDown();
    }

    // A manager over waves written in wave notation, armed and ready for the first wave.
    void arm(std::initializer_list<const char*> notations) {
        auto waves = std::make_shared<QBLevelInfo::Waves>();
        for (const char* n : notations) {
            waves->push_back(makeWave(n));
        }
        armWith(waves);
    }
    void armWith(std::shared_ptr<const QBLevelInfo::Waves> waves) {
        manager = std::make_unique<QBWaveManager>(layer.get(), &level, level.clock);
        manager->start(std::move(waves));
    }

    std::unique_ptr<QBWaveManager> manager;
};

TEST_F(QBWaveManagerTest, SpawnTimesFollowDelaysAndIntervalsWithoutOverlap) {
    struct Case {
        const char* notation;
        Spawns spawns;
        uint64_t completedAt;
    };
    const Case cases[] = {
        // Delay 0: the first ship comes the moment the wave starts.
        {"0/3: 3x0", {{0, 0}, {180, 0}, {360, 0}}, 540},
        // A delay before the first ship; the next subwave waits for the last interval.
        {"1/2: 0 1 ; 0/1: 2", {{60, 0}, {180, 1}, {300, 2}}, 360},
        // One ship, interval 2: the next subwave's delay starts 2 s after that ship.
        {"0/2: 5 ; 3/1: 6", {{0, 5}, {300, 6}}, 360},
        // An empty subwave completes at once and the next one follows.
        {"0/1: ; 0/0.5: 7 7", {{0, 7}, {30, 7}}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notation);
        SetUp();
        level.reset();
        arm({c.notation});
        manager->startNextWave();
        runTo(c.completedAt + 10);
        EXPECT_EQ(level.spawns, c.spawns);
        ASSERT_EQ(level.completions.size(), 1u);
        EXPECT_EQ(level.completions[0], c.completedAt);
        manager.reset();
        TearDown();
    }
}

TEST_F(QBWaveManagerTest, QueueCountsUpcomingShipsAndThePendingStep) {
    arm({"0/1: 2x0 ; 2/1: 3x1", "0/1: 4"});
    EXPECT_EQ(manager->nEnemiesInQueue(), 0);  // before the first wave
    EXPECT_EQ(manager->enemiesTotal(), 6);
    EXPECT_EQ(manager->wavesTotal(), 2);

    manager->startNextWave();
    EXPECT_EQ(manager->wavesStarted(), 1);
    // First ship out: one more of the first subwave is scheduled (1), three to come (3).
    EXPECT_EQ(manager->nEnemiesInQueue(), 4);
    runTo(60);  // second ship out, completion pending
    EXPECT_EQ(manager->nEnemiesInQueue(), 4);
    runTo(120);  // first subwave done, second prepared and waiting its delay
    EXPECT_EQ(manager->nEnemiesInQueue(), 3);
    runTo(239);
    EXPECT_EQ(level.spawns.size(), 2u);
    EXPECT_EQ(manager->nEnemiesInQueue(), 3);  // between subwaves: nothing would end the wave
    runTo(359);
    EXPECT_GT(manager->nEnemiesInQueue(), 0);  // the last interval is still running
    runTo(420);
    EXPECT_EQ(level.spawns.size(), 5u);
    EXPECT_EQ(manager->nEnemiesInQueue(), 0);
    EXPECT_EQ(level.completions, (std::vector<uint64_t>{420}));
}

// The level checks for the end of a wave when a ship leaves the field. If the wave's last ship
// leaves before its final interval has run out, that check still sees the pending completion;
// the completion hook must then find the queue empty, or the next wave never becomes available.
TEST_F(QBWaveManagerTest, CompletionHookSeesAnEmptyQueueAfterTheLastShipLeftEarly) {
    int field = 0;
    std::vector<int> queueSeenOnLeave;
    std::vector<int> queueSeenOnCompletion;
    level.onSpawn = [&] { ++field; };
    level.onCompleted = [&] { queueSeenOnCompletion.push_back(manager->nEnemiesInQueue()); };
    arm({"0/2: 2x0", "0/1: 1"});
    manager->startNextWave();
    // Each ship is shot down half a second after it appears.
    for (uint64_t leaveAt : {30u, 150u}) {
        runTo(leaveAt);
        --field;
        queueSeenOnLeave.push_back(manager->nEnemiesInQueue());
    }
    EXPECT_EQ(field, 0);
    EXPECT_GT(queueSeenOnLeave.back(), 0);  // the end-of-wave check on leaving finds work left
    runTo(240);
    EXPECT_EQ(queueSeenOnCompletion, (std::vector<int>{0}));
    EXPECT_TRUE(manager->hasWavesLeft());
}

TEST_F(QBWaveManagerTest, ASpeedChangeLeavesTheScheduleOnTheSameTicks) {
    // A faster speed plays more ticks a displayed frame: a delay takes as many ticks as ever,
    // whether it was scheduled before the change or after it.
    arm({"0/2: 4x0 ; 4/1: 1"});
    manager->startNextWave();
    runTo(130);
    level.clock.setSpeed(4.f);
    runTo(900);
    const Spawns expected = {{0, 0}, {120, 0}, {240, 0}, {360, 0}, {720, 1}};
    EXPECT_EQ(level.spawns, expected);
    EXPECT_EQ(level.completions, (std::vector<uint64_t>{780}));
}

TEST_F(QBWaveManagerTest, PauseFreezesDelaysAndSpawnsWhereTheyStand) {
    arm({"1/2: 3x0"});
    manager->startNextWave();
    runTo(30);  // halfway through the wave's first delay
    manager->pauseManager();
    runTo(130);
    EXPECT_TRUE(level.spawns.empty());
    manager->resumeManager();
    runTo(200);  // 30 + 100 paused + 30 remaining
    ASSERT_EQ(level.spawns.size(), 1u);
    EXPECT_EQ(level.spawns[0].frame, 160u);

    runTo(220);  // 60 of the 120 frames to the next ship
    manager->pauseManager();
    const int queued = manager->nEnemiesInQueue();
    runTo(1000);
    EXPECT_EQ(level.spawns.size(), 1u);
    EXPECT_EQ(manager->nEnemiesInQueue(), queued);
    manager->resumeManager();
    runTo(1400);
    const Spawns expected = {{160, 0}, {1060, 0}, {1180, 0}};
    EXPECT_EQ(level.spawns, expected);
    EXPECT_EQ(level.completions, (std::vector<uint64_t>{1300}));
}

TEST_F(QBWaveManagerTest, ReplayingTheLevelRunsTheSameScheduleFromTheStart) {
    auto waves = QBLevelsHelper::instance()->getLevelInfo(0, 0)->waves();
    ASSERT_TRUE(waves);
    auto play = [&](uint64_t abandonAfter, bool pauseBeforeLeaving) {
        level.reset();
        armWith(waves);
        const uint64_t start = FakeLevel::frame();
        manager->startNextWave();
        runTo(start + abandonAfter);
        if (pauseBeforeLeaving) {
            manager->pauseManager();  // e.g. restarted from the pause window
        }
        Spawns relative;
        for (const Spawn& s : level.spawns) {
            relative.push_back({s.frame - start, s.type});
        }
        manager.reset();
        openScene();
        return relative;
    };
    const Spawns full = play(2000, false);
    ASSERT_EQ(full.size(), 3u);
    // Abandoned midway and paused, then played again: a fresh, running schedule.
    const Spawns partial = play(200, true);
    EXPECT_EQ(partial, Spawns(full.begin(), full.begin() + 2));
    EXPECT_EQ(play(2000, false), full);
    EXPECT_EQ(level.completions.size(), 1u);
}

TEST_F(QBWaveManagerTest, StartsOnceAndNeverRunsPastTheLastWave) {
    arm({"0/1: 0"});
    manager->start(std::make_shared<QBLevelInfo::Waves>());  // ignored
    EXPECT_EQ(manager->wavesTotal(), 1);
    manager->startNextWave();
    runTo(100);
    manager->startNextWave();  // nothing left
    runTo(200);
    EXPECT_EQ(manager->wavesStarted(), 1);
    EXPECT_EQ(level.spawns.size(), 1u);
    EXPECT_FALSE(manager->hasWavesLeft());

    QBWaveManager idle(layer.get(), &level, level.clock);
    idle.startNextWave();  // never armed
    EXPECT_EQ(idle.nEnemiesInQueue(), 0);
    EXPECT_EQ(idle.enemiesTotal(), 0);
    EXPECT_EQ(idle.wavesStarted(), 0);
}

TEST_F(QBWaveManagerTest, WaveStartedWhilePausedWaitsForResume) {
    arm({"0/1: 0 ; 1/1: 1"});
    manager->pauseManager();
    manager->startNextWave();
    runTo(300);
    EXPECT_EQ(level.spawns, (Spawns{{0, 0}}));  // the delay-0 ship comes at the press
    manager->resumeManager();
    runTo(500);
    EXPECT_EQ(level.spawns, (Spawns{{0, 0}, {420, 1}}));
}

}  // namespace
