// A turret's salvos and turning through a running level, frame by frame: the timing of the
// shots, the reload, the game speed's share in them, pausing, and the battery's steps.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/battle/TurretFixture.h"

namespace battle_test {
namespace {

// Slot 0 stands at x 278; this ship is well inside every strip and above the turret.
constexpr eng::Vec2 kShipInRange{300, 350};

class SalvoTest : public TurretTest {
protected:
    // A risen turret with a tough ship in its strip, run up to the frame in which it opens
    // fire. Its salvo is first stepped in the next frame, which fires the first shot; the
    // other shots follow at their times from the frame that opened fire.
    QBTurret* firingTurret(int type, int lvl) {
        QBTurret* t = placeRisen(type, 0, lvl);
        shipAt(kToughShip, kShipInRange);
        EXPECT_TRUE(runUntil([t] { return t->state() == QBTurret::Firing; }, 120));
        EXPECT_TRUE(newShots().empty());
        return t;
    }

    // The frames of one level five laser salvo at `gameSpeed`, counted from the frame that
    // opened fire; m_ready is the frame in which it stops reloading. It reloads from its
    // ninth shot on, and only then.
    std::vector<int> salvo(float gameSpeed) {
        level->setGameSpeed(gameSpeed);
        m_turret = firingTurret(TurretLaser, 5);
        std::vector<int> shots;
        for (m_ready = 1; m_ready < 400; ++m_ready) {
            frames(1);
            shots.insert(shots.end(), newShots().size(), m_ready);
            const bool reloading = m_turret->state() == QBTurret::Reloading;
            if (!reloading && shots.size() == 9) {
                break;
            }
            EXPECT_EQ(reloading, shots.size() == 9) << "frame " << m_ready;
        }
        return shots;
    }

    QBTurret* m_turret = nullptr;
    int m_ready = 0;
};

TEST_F(SalvoTest,
       ALevelFiveLaserFiresThreeCannonsOfThreeShotsThenReloadsOnTheSameTicksAtEverySpeed) {
    // Shots 0.1 s apart, 0.2 s between cannons, a reload of 1 s: in ticks after fire was
    // opened. A faster speed plays more ticks a displayed frame, never longer ones, so the
    // ticks are the same at every speed.
    const std::vector<int> shots = {1, 6, 12, 24, 30, 36, 48, 54, 60};
    for (const float speed : {1.f, 2.f, 3.f, 4.f}) {
        SCOPED_TRACE(speed);
        if (speed > 1.f) {
            freshLevel();
        }
        EXPECT_EQ(salvo(speed), shots);
        EXPECT_EQ(m_ready, 120);
        // Ready again, it opens fire at once on the ship still there.
        EXPECT_EQ(m_turret->state(), QBTurret::Firing);
    }
}

TEST_F(SalvoTest, APausedTurretHoldsItsSalvoAndGoesOnWhereItStopped) {
    firingTurret(TurretLaser, 5);
    ASSERT_EQ(shotFrames(6), (std::vector<int>{1, 6}));
    level->pauseLevel();
    EXPECT_TRUE(shotFrames(60).empty());
    level->resumeLevel();
    // The rest of the salvo at its own spacing, from where it stood.
    EXPECT_EQ(shotFrames(60), (std::vector<int>{6, 18, 24, 30, 42, 48, 54}));
}

TEST_F(SalvoTest, TheBatteryTurnsOneStepATickAtEverySpeedAndSnapsWithinOneStep) {
    struct Case {
        float gameSpeed;
        bool passesTheAim;  // its last full step takes it past the aim
    };
    // The ship is where the aim (about 47.2 degrees) lies 1.7 past the thirteenth step.
    const Case cases[] = {{1, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameSpeed);
        if (&c != cases) {
            freshLevel();
        }
        level->setGameSpeed(c.gameSpeed);
        QBTurret* t = placeRisen(TurretPlasma, 0, 1);
        const float step = t->battery()->turnStep();
        ASSERT_FLOAT_EQ(step, 3.5f);
        shipAt(kToughShip, {460, 230});
        std::vector<float> rotations{t->battery()->rotation()};
        ASSERT_TRUE(runUntil(
            [&] {
                rotations.push_back(t->battery()->rotation());
                return t->state() != QBTurret::Idle;
            },
            60));
        const float aim = rotations.back();
        ASSERT_GT(rotations.size(), 4u);
        for (size_t i = 1; i + 1 < rotations.size(); ++i) {
            EXPECT_NEAR(rotations[i] - rotations[i - 1], step, 1e-4) << i;
        }
        // The last move lands on the aim from within one step of it.
        const float before = rotations[rotations.size() - 2];
        EXPECT_LE(std::fabs(before - aim), step);
        EXPECT_EQ(before > aim, c.passesTheAim) << before << " " << aim;
        // Aimed, it keeps its aim while the salvo flies.
        frames(5);
        EXPECT_FLOAT_EQ(t->battery()->rotation(), aim);
    }
}

}  // namespace
}  // namespace battle_test
