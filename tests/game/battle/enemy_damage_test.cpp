// Hits on ships in a running level: resistances, the first-hit health bar, the small
// explosion of a survived hit, the kill that pays and counts once, and the two-stage death.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBDeathExplosion1.h"
#include "game/battle/QBDeathExplosion2.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBSmallExplosion.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/QBProgressBar.h"

namespace battle_test {
namespace {

// Hits ships in a running level through setDamage and checks what follows: hit points, child
// nodes, sounds, money and kill counters. Each test gets its ships from spawn, which has the level
// create them, so a kill reaches both the level's count and the QBPlayerInfo singleton. Those
// totals outlive a single ship, so several tests read a value beforehand or reset the counters.
// Explosions are found by dynamic type among the children of the ship's effects node.
template <typename T>
int countChildren(const eng::Node* node) {
    int n = 0;
    for (const eng::Node* child : node->children()) {
        n += dynamic_cast<const T*>(child) ? 1 : 0;
    }
    return n;
}

class EnemyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(0, 0);
    }
    // A ship of `type` on the field with its body, as a wave brings it.
    QBEnemy* spawn(int type) {
        // Relies on addEnemy appending, so the newest ship is at the back. The returned pointer
        // holds no reference; a test that outlasts the ship must keep its own RefPtr.
        level->addEnemy(type);
        return level->enemies().back().get();
    }
};

// One hit on a fresh type 0 ship. The loss is damage times one minus the resistance: a laser hit
// of 2 costs 2 x 0.9 = 1.8 and leaves 3.2, a rocket hit costs 2 x 0.6 = 1.2 and leaves 3.8. Types
// without a resistance take the full 2.
struct HitCase {
    QBProjectile::Type type;
    float damage;
    float hpLeft;  // ship type 0: 5 hit points; laser 0.1, plasma 0.15, rocket 0.4
};

TEST_F(EnemyTest, AHitTakesTheDamageLessTheResistanceOfItsType) {
    const HitCase cases[] = {
        {QBProjectile::Laser, 2.f, 3.2f},  {QBProjectile::Plasma, 2.f, 3.3f},
        {QBProjectile::Rocket, 2.f, 3.8f}, {QBProjectile::Meteor, 2.f, 3.f},
        {QBProjectile::Mine, 2.f, 3.f},    {QBProjectile::None, 2.f, 3.f},
    };
    for (const HitCase& c : cases) {
        QBEnemy* ship = spawn(0);
        ship->setDamage(c.damage, c.type);
        EXPECT_NEAR(ship->hp(), c.hpLeft, 1e-5f) << "type " << c.type;
        EXPECT_FALSE(ship->isDestroyed()) << "type " << c.type;
    }
}

TEST_F(EnemyTest, TheHealthBarAppearsWithTheFirstHitAndGoesWithTheShip) {
    QBEnemy* ship = spawn(1);  // 10 hit points, 0.3 laser resistance
    EXPECT_FALSE(ship->healthBar());
    // 10 - 5 x 0.7 = 6.5 hit points are left, and the bar shows them as a share of the full 10:
    // 0.65.
    ship->setDamage(5.f, QBProjectile::Laser);
    QBProgressBar* bar = ship->healthBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), ship);
    EXPECT_FLOAT_EQ(bar->value(), 0.65f);
    EXPECT_FLOAT_EQ(bar->contentSize().width, kHullW);
    EXPECT_FLOAT_EQ(bar->contentSize().height, QBEnemy::kHealthBarHeight);
    // Left end at the hull's top-left corner, so it is centred along the top edge.
    EXPECT_EQ(bar->position(), eng::Vec2(-kHullW / 2.f, kHullH / 2.f));

    ship->setDamage(1.f, QBProjectile::Meteor);
    EXPECT_EQ(ship->healthBar(), bar) << "one bar for the ship's life";
    EXPECT_FLOAT_EQ(bar->value(), 0.55f);

    // Keeps the bar alive past the ship's own release of it, so that its missing parent can be
    // checked.
    const eng::RefPtr<QBProgressBar> held(bar);
    ship->setDamage(100.f, QBProjectile::Meteor);
    EXPECT_FALSE(ship->healthBar());
    EXPECT_FALSE(held->parent());
}

TEST_F(EnemyTest, ASurvivedHitFlashesTheHullAndThrowsASmallExplosionNearItsCentre) {
    QBEnemy* ship = spawn(1);
    // The explosion's place comes from the next two draws, x first.
    eng::Random::seed(77);
    // Two separate statements fix the order of the draws; inside one expression the compiler could
    // swap them.
    const int a = eng::Random::next() % 10;
    const int b = eng::Random::next() % 10;
    // Rewinds the generator, so setDamage draws the same a and b.
    eng::Random::seed(77);
    ship->setDamage(1.f, QBProjectile::Laser);

    ASSERT_EQ(ship->effectsNode()->childCount(), 1u);
    auto* explosion = dynamic_cast<QBSmallExplosion*>(ship->effectsNode()->children()[0]);
    ASSERT_TRUE(explosion);
    EXPECT_FLOAT_EQ(explosion->scale(), QBEnemy::kSmallExplosionScale);
    // The draws 0 to 9 map to -0.25 to 0.2 of the hull's size: a = 0 gives -0.25, a = 5 gives 0, a
    // = 9 gives 0.2. The explosion thus stays in the middle half of the hull.
    EXPECT_NEAR(explosion->position().x, (a / 10.f * 0.5f - 0.25f) * kHullW, 1e-4f);
    EXPECT_NEAR(explosion->position().y, (b / 10.f * 0.5f - 0.25f) * kHullH, 1e-4f);
    EXPECT_EQ(played("small_exp_1_"), 1);
    EXPECT_EQ(ship->hull()->numberOfRunningActions(), 1u) << "the hit flash";

    // The flash ends on the normal look: the sheet's top band.
    seconds(0.5);
    EXPECT_EQ(ship->hull()->textureRect(), eng::Rect(0, 0, kHullW, kHullH));
    EXPECT_EQ(ship->effectsNode()->childCount(), 0u) << "the small explosion is gone";
}

TEST_F(EnemyTest, AHitThatTakesExactlyTheLastHitPointsKills) {
    QBEnemy* ship = spawn(0);
    const int goldBefore = QBPlayerInfo::instance()->moneyTotal();
    // Type 0 has no resistance to meteors, so the loss equals the 5 hit points exactly and tests
    // the boundary: zero left counts as dead.
    ship->setDamage(5.f, QBProjectile::Meteor);
    EXPECT_TRUE(ship->isDestroyed());
    EXPECT_EQ(ship->hp(), 0.f);
    EXPECT_EQ(ship->getWidth(), 0.f);
    EXPECT_EQ(level->killed(), 1);
    EXPECT_EQ(QBPlayerInfo::instance()->moneyTotal(), goldBefore + ship->reward());
}

TEST_F(EnemyTest, HitsAfterTheKillingHitInTheSameStepChangeNothing) {
    QBEnemy* ship = spawn(1);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int goldBefore = player->moneyTotal();
    const int totalBefore = player->achievementShipsDestroyed();
    // 35 points after the 0.3 resistance, well over the 10 the ship has. No frame runs between the
    // three calls, so the later two meet a ship that is destroyed but still present.
    ship->setDamage(50.f, QBProjectile::Laser);
    ship->setDamage(50.f, QBProjectile::Laser);
    ship->setDamage(50.f, QBProjectile::Rocket);
    EXPECT_EQ(countChildren<QBDeathExplosion1>(ship->effectsNode()), 1);
    EXPECT_EQ(countChildren<QBSmallExplosion>(ship->effectsNode()), 0);
    EXPECT_EQ(level->killed(), 1);
    EXPECT_EQ(player->moneyTotal(), goldBefore + ship->reward());
    EXPECT_EQ(player->achievementShipsDestroyed(), totalBefore + 1);
    EXPECT_EQ(player->achievementShipsDestroyedByLaser(), 1);
    EXPECT_EQ(player->achievementShipsDestroyedByRocket(), 0);
    EXPECT_EQ(played("exp_1_"), 1) << "one big explosion sound";
}

TEST_F(EnemyTest, AKillCountsTheTotalAndTheCounterOfItsDamageType) {
    struct Case {
        QBProjectile::Type type;
        int laser, plasma, rocket, meteor, mines;
    };
    // A kill by None still raises the total but none of the five counters.
    const Case cases[] = {
        {QBProjectile::None, 0, 0, 0, 0, 0},   {QBProjectile::Laser, 1, 0, 0, 0, 0},
        {QBProjectile::Plasma, 0, 1, 0, 0, 0}, {QBProjectile::Rocket, 0, 0, 1, 0, 0},
        {QBProjectile::Meteor, 0, 0, 0, 1, 0}, {QBProjectile::Mine, 0, 0, 0, 0, 1},
    };
    QBPlayerInfo* player = QBPlayerInfo::instance();
    for (const Case& c : cases) {
        // The player's statistics carry over from row to row, so all six start again from zero.
        for (QBPlayerInfo::Statistic counter :
             {QBPlayerInfo::ShipsDestroyed, QBPlayerInfo::ShipsDestroyedByLaser,
              QBPlayerInfo::ShipsDestroyedByPlasma, QBPlayerInfo::ShipsDestroyedByRocket,
              QBPlayerInfo::ShipsDestroyedByMeteor, QBPlayerInfo::ShipsDestroyedByMines}) {
            player->setStatistic(counter, 0);
        }
        spawn(0)->setDamage(1000.f, c.type);
        EXPECT_EQ(player->achievementShipsDestroyed(), 1) << "type " << c.type;
        EXPECT_EQ(player->achievementShipsDestroyedByLaser(), c.laser) << "type " << c.type;
        EXPECT_EQ(player->achievementShipsDestroyedByPlasma(), c.plasma) << "type " << c.type;
        EXPECT_EQ(player->achievementShipsDestroyedByRocket(), c.rocket) << "type " << c.type;
        EXPECT_EQ(player->achievementShipsDestroyedByMeteor(), c.meteor) << "type " << c.type;
        EXPECT_EQ(player->achievementShipsDestroyedByMines(), c.mines) << "type " << c.type;
    }
}

TEST_F(EnemyTest, TheWreckSinksThroughBothExplosionsAndThenLeavesTheField) {
    pressStartWave();
    frames(2);
    QBEnemy* ship = spawn(1);
    frames(2);
    // The level drops its reference at the end of the death; this one keeps the ship readable for
    // the last checks.
    const eng::RefPtr<QBEnemy> held(ship);
    const eng::Vec2 before = ship->position();
    const b2Vec2 flight = ship->body()->GetLinearVelocity();
    ship->setDamage(100.f, QBProjectile::Plasma);

    // Stage one: flame and bar gone at once, the hull still there under the blast.
    EXPECT_FALSE(ship->flame());
    EXPECT_TRUE(ship->hull());
    EXPECT_EQ(countChildren<QBDeathExplosion1>(ship->effectsNode()), 1);
    const b2Vec2 wreck = ship->body()->GetLinearVelocity();
    EXPECT_FLOAT_EQ(wreck.x, flight.x) << "keeps drifting left";
    // The kill adds only a downward part. sinkSpeed is in points per second and the body works in
    // metres, hence the factor.
    EXPECT_NEAR(wreck.y - flight.y, -ship->sinkSpeed() * QBLevel::P_2_M, 1e-5f);

    // Stage two after the first blast's four frames: the hull has broken up.
    seconds(0.45);
    EXPECT_FALSE(ship->hull());
    EXPECT_EQ(countChildren<QBDeathExplosion1>(ship->effectsNode()), 0);
    EXPECT_EQ(countChildren<QBDeathExplosion2>(ship->effectsNode()), 1);
    EXPECT_LT(ship->position().y, before.y);
    EXPECT_LT(ship->position().x, before.x);
    EXPECT_TRUE(ship->parent()) << "still on the field";

    // After the second blast's five frames the level takes the ship away.
    seconds(0.5);
    EXPECT_FALSE(ship->parent());
    EXPECT_FALSE(ship->body());
    EXPECT_EQ(std::count(level->enemies().begin(), level->enemies().end(), held), 0);
    EXPECT_EQ(level->killed(), 1);
}

}  // namespace
}  // namespace battle_test
