// The world is stepped in pieces of at most 1/60 s of game time, so that what a frame decides
// does not depend on the game speed or on how long the frame was.

#include <vector>

#include "engine/render/TextureCache.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/level/LevelFixture.h"

namespace level_test {
namespace {

// At 800 x 480 with the fixture's art the level scale is 2 and the speed unit 770.
constexpr float kSpeedUnit = 770;
// The fastest laser shot flies one speed unit a second: 12.8 points a 1/60 s step.
constexpr float kLaserSpeed = 1.f;
constexpr const char* kShotImage = "projectiles/laser_1.png";
// A ship 4 points high (a 12 x 2 frame at scale 2) and a shot 12 points high: together they
// are longer than a shot's flight in 1/60 s and shorter than its flight in 1/30 s, so a
// double-speed frame stepped whole would let shots jump over the ship.
constexpr int kThinSheetW = 12;
constexpr int kThinSheetH = 6;
constexpr eng::Vec2 kShipAt{500, 300};

class WorldStepTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        auto& cache = eng::TextureCache::instance();
        cache.addTexture("enemies/ship_1.png", ui_test::whiteTexture(kThinSheetW, kThinSheetH));
        cache.addTexture(kShotImage, ui_test::whiteTexture(4, 6));
        start(0, 0);
    }

    // A ship of type 0 standing still at kShipAt.
    QBEnemy* standingShip() {
        level->addEnemy(0);
        QBEnemy* ship = level->enemies().back();
        ship->body()->SetLinearVelocity({0, 0});
        ship->body()->SetTransform(QBLevelWorld::toMetres(kShipAt), 0);
        return ship;
    }

    // A laser shot fired straight up from `at`, as a turret fires one: the level's body, then
    // the impulse of its speed.
    eng::RefPtr<QBProjectile> fireUpFrom(eng::Vec2 at, float damage) {
        eng::RefPtr<QBProjectile> shot(QBProjectile::create({.type = QBProjectile::Laser,
                                                             .damage = damage,
                                                             .speed = kLaserSpeed,
                                                             .image = kShotImage,
                                                             .speedUnit = kSpeedUnit}));
        shot->setScale(static_cast<float>(level->levelScale()));
        level->launchProjectile(shot, at, 0);
        shot->body()->ApplyLinearImpulseToCenter({0, shot->speed() * QBLevel::P_2_M}, true);
        return shot;
    }
};

TEST(WorldStep, AFrameIsSteppedInTheFewestPiecesOfAtMostOneSixtieth) {
    struct Case {
        float dt;
        int steps;
    };
    const Case cases[] = {
        {1 / 60.f, 1}, {2 / 60.f, 2},  // normal and double speed
        {0.01f, 1},    {1.5f / 60.f, 2}, {0.5f, 30},
        {1.f, 60},     {0.f, 1},  // a paused clock still updates the contacts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBLevelWorld::stepsFor(c.dt), c.steps) << c.dt;
    }
}

TEST(WorldStep, AForceAppliedInAFramePushesOverTheWholeFrameThenStops) {
    // Homing guidance pushes once a frame; at double speed the push must last both steps.
    QBLevelWorld world(nullptr);
    b2Body* body = world.createBox(b2_dynamicBody, {0, 0}, {1, 1}, QBLevelWorld::Projectile);
    body->ApplyForceToCenter({3, 0}, true);
    world.step(2 / 60.f);
    EXPECT_NEAR(body->GetLinearVelocity().x, 3 * 2 / 60.f, 1e-5);  // a mass of 1
    world.step(2 / 60.f);
    EXPECT_NEAR(body->GetLinearVelocity().x, 3 * 2 / 60.f, 1e-5);
}

TEST_F(WorldStepTest, LaserShotsHitAThinShipAsOftenAtDoubleSpeedAsAtNormalSpeed) {
    QBEnemy* ship = standingShip();
    // Shots starting at every point of a double-speed frame's flight below the ship.
    constexpr int kShots = 26;
    const auto hitsAt = [&](float speed) {
        level->setGameSpeed(speed);
        std::vector<eng::RefPtr<QBProjectile>> shots;
        for (int i = 0; i < kShots; ++i) {
            shots.push_back(fireUpFrom({kShipAt.x, kShipAt.y - 60 - i}, 0));
        }
        // A quarter of a second of game time: past the ship, short of the top wall.
        frames(static_cast<int>(15 / speed));
        int hits = 0;
        for (const auto& shot : shots) {
            hits += shot->body() ? 0 : 1;
            if (shot->body()) {
                EXPECT_GT(shot->position().y, kShipAt.y);  // flew past it
                level->removeProjectile(shot);
            }
        }
        frames(1);
        return hits;
    };
    EXPECT_EQ(hitsAt(1), kShots);
    EXPECT_EQ(hitsAt(2), kShots);
    EXPECT_FALSE(ship->isDestroyed());
}

TEST_F(WorldStepTest, ALongFrameDoesNotLetAShotPassThroughAShip) {
    QBEnemy* ship = standingShip();
    // Half a second carries the shot 385 points: far beyond the ship, whose near edge is
    // 200 points above it.
    const eng::RefPtr<QBProjectile> shot = fireUpFrom({kShipAt.x, kShipAt.y - 200}, 1);
    eng::Director::instance().mainLoop(0.5f);
    frames(1);
    EXPECT_FALSE(shot->body());
    EXPECT_LT(ship->hp(), ship->maxHp());
}

}  // namespace
}  // namespace level_test
