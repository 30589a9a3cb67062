// Turret shots in a running level, frame by frame: the smoke trail of rockets, homing rockets
// climbing, chasing and giving up, and the unguided rockets of the upper rocket levels.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/battle/QBSmokePuff.h"
#include "game/battle/TurretFixture.h"

namespace battle_test {
namespace {

constexpr int kPuffFrames = 6;  // one fading tick

class ProjectileTest : public TurretTest {
protected:
    // The puffs on the field now, in the order they were dropped.
    std::vector<QBSmokePuff*> puffs() const {
        std::vector<QBSmokePuff*> out;
        for (eng::Node* n : level->actorsNode()->children()) {
            if (auto* puff = dynamic_cast<QBSmokePuff*>(n)) {
                out.push_back(puff);
            }
        }
        return out;
    }
    // A rocket standing at `at` that has started its trail.
    QBProjectile* smokingRocket(eng::Vec2 at) {
        QBProjectile* p = QBProjectile::create(
            {.type = QBProjectile::Rocket, .damage = 1, .image = "projectiles/rocket_1.png"});
        level->launchProjectile(p, at, 0);
        p->startSmokeTracing();
        return p;
    }
    // The first shot of a risen turret at slot 2 (x 472) on a tough ship above it.
    QBProjectile* firstShot(int lvl, QBEnemy** ship = nullptr) {
        placeRisen(TurretRocket, 2, lvl);
        QBEnemy* target = shipAt(kToughShip, {480, 380});
        if (ship) {
            *ship = target;
        }
        std::vector<QBProjectile*> shots;
        EXPECT_TRUE(runUntil([&] { return !(shots = newShots()).empty(); }, 120));
        return shots.empty() ? nullptr : shots.front();
    }
};

TEST_F(ProjectileTest, APuffHalvesItsOpacityAndGrowsEveryTenthOfASecondUntilItIsGone) {
    smokingRocket({400, 300});
    ASSERT_EQ(puffs().size(), 1u);
    const eng::RefPtr<QBSmokePuff> puff(puffs().front());
    EXPECT_EQ(puff->position(), eng::Vec2(400, 300));
    const int seen[] = {127, 63, 31, 15, 7};
    for (int tick = 0; tick < 5; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(puff->opacity(), seen[tick]);
        EXPECT_NEAR(puff->scale(), 1.4f + 0.4f * tick, 1e-4);
        EXPECT_TRUE(puff->parent());
        frames(kPuffFrames);
    }
    EXPECT_FALSE(puff->parent()) << "gone at the sixth tick";
    EXPECT_EQ(puff->numberOfRunningActions(), 0u);
}

TEST_F(ProjectileTest, ARocketDropsThirtyPuffsTwentyASecondOfRealTime) {
    for (const float speed : {1.f, 4.f}) {
        SCOPED_TRACE(speed);
        if (speed != 1.f) {
            freshLevel();
        }
        level->setGameSpeed(speed);
        smokingRocket({400, 300});
        std::vector<eng::RefPtr<QBSmokePuff>> dropped;
        std::vector<int> droppedAt;
        for (int f = 0; f <= 120; ++f) {
            for (QBSmokePuff* p : puffs()) {
                if (std::find(dropped.begin(), dropped.end(), p) == dropped.end()) {
                    dropped.emplace_back(p);
                    droppedAt.push_back(f);
                }
            }
            frames(1);
        }
        ASSERT_EQ(dropped.size(), 30u);
        for (size_t i = 0; i < droppedAt.size(); ++i) {
            EXPECT_EQ(droppedAt[i], 3 * static_cast<int>(i)) << i;
        }
        EXPECT_TRUE(puffs().empty());
    }
}

TEST_F(ProjectileTest, PuffsOutliveTheirRocket) {
    const eng::RefPtr<QBProjectile> rocket(smokingRocket({400, 300}));
    frames(10);
    const size_t dropped = puffs().size();
    ASSERT_EQ(dropped, 4u);
    level->removeProjectile(rocket);
    frames(1);
    EXPECT_FALSE(rocket->parent());
    EXPECT_EQ(puffs().size(), dropped) << "no new puffs, the old ones still fading";
    frames(30);
    EXPECT_TRUE(puffs().empty());
}

TEST_F(ProjectileTest, AHomingRocketClimbsFifteenFramesThenChasesAndGivesUpWhenItsShipDies) {
    QBEnemy* ship = nullptr;
    QBProjectile* rocket = firstShot(1, &ship);
    ASSERT_TRUE(rocket);
    ASSERT_TRUE(rocket->isHoming());
    EXPECT_EQ(rocket->getTarget(), ship);
    const eng::RefPtr<QBProjectile> held(rocket);

    // Straight up from its cannon by speed / 250 a frame, nose up, the first climb in the
    // frame it was fired.
    const QBTurretCannon* cannon = level->turrets().front()->battery()->cannons().front();
    const eng::Vec2 start = cannon->getProjStartPos();
    const float lift = 0.3f * kSpeedUnit / 250.f;
    std::vector<eng::Vec2> at;
    for (int f = 0; f < 17; ++f) {
        at.push_back(QBLevelWorld::toPoints(rocket->body()->GetPosition()));
        EXPECT_TRUE(f >= 15 || rocket->body()->GetAngle() == 0) << f;
        frames(1);
    }
    for (int f = 0; f < 15; ++f) {
        EXPECT_NEAR(at[f].x, start.x, 1e-3) << f;
        EXPECT_NEAR(at[f].y - start.y, lift * static_cast<float>(f + 1), 1e-3) << f;
    }
    // Then pushed from rest, no longer lifted.
    EXPECT_LT(at[16].y - at[14].y, lift / 2) << "the launch is over";
    EXPECT_NE(QBLevelWorld::toPoints(rocket->body()->GetPosition()).x, start.x)
        << "then steered towards the ship";

    ship->setDamage(1000, QBProjectile::Laser);
    EXPECT_FALSE(rocket->getTarget()) << "the wreck is not chased";
    frames(1);
    EXPECT_TRUE(rocket->isSelfDestructArmed());
    EXPECT_EQ(level->enemies().size(), 1u) << "the wreck is still on the field";
}

// Guidance goes by ticks, and a faster speed plays more ticks a displayed frame, never longer
// ones: the rocket flies the very path it flies at normal speed, to the same hit on the same
// tick.
TEST_F(ProjectileTest, AHomingRocketFliesTheSamePathAtEverySpeed) {
    constexpr int kTicks = 300;  // five seconds of the battle
    std::vector<std::vector<eng::Vec2>> paths;
    std::vector<int> hitAt;
    for (const int speed : {1, 4}) {
        SCOPED_TRACE(speed);
        if (speed != 1) {
            freshLevel();
        }
        level->setGameSpeed(static_cast<float>(speed));
        QBEnemy* ship = nullptr;
        QBProjectile* rocket = firstShot(1, &ship);
        ASSERT_TRUE(rocket);
        const eng::RefPtr<QBProjectile> held(rocket);
        const float hp = ship->hp();
        std::vector<eng::Vec2> path;
        int hit = -1;
        for (int tick = 0; tick < kTicks && hit < 0; ++tick) {
            if (rocket->body()) {
                path.push_back(QBLevelWorld::toPoints(rocket->body()->GetPosition()));
            }
            frames(1);
            if (ship->hp() < hp) {
                hit = tick + 1;
            }
        }
        paths.push_back(path);
        hitAt.push_back(hit);
    }
    ASSERT_GT(hitAt[0], 0) << "the rocket hits at normal speed";
    EXPECT_EQ(hitAt[1], hitAt[0]);
    EXPECT_EQ(paths[1], paths[0]);
}

TEST_F(ProjectileTest, ALevelFourRocketTurretFiresUnguidedRocketsThatStillSmoke) {
    const std::filesystem::path sounds =
        std::filesystem::temp_directory_path() / ("ow_rocket_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(sounds / "sound");
    std::ofstream(sounds / "sound" / "rocket_4.ogg") << "ogg";
    eng::FileUtils::instance().addSearchPath(sounds.string());

    QBProjectile* rocket = firstShot(4);
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->type(), QBProjectile::Rocket);
    EXPECT_FALSE(rocket->isHoming());
    EXPECT_TRUE(level->homingProjectiles().empty());
    EXPECT_FALSE(puffs().empty());
    EXPECT_EQ(played("sound/rocket_4"), 1);
    // Along the battery's aim, at the row's speed.
    const float aim = level->turrets().front()->battery()->rotation() * 0.017453292f;
    const b2Vec2 v = rocket->body()->GetLinearVelocity();
    EXPECT_NEAR(std::atan2(v.x, v.y), aim, 1e-3);
    EXPECT_NEAR(v.Length() * QBLevel::M_2_P, 0.25f * kSpeedUnit, 0.5f);
    std::filesystem::remove_all(sounds);
}

}  // namespace
}  // namespace battle_test
