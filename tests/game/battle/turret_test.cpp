// A turret's life in a running level, frame by frame: rising, choosing targets, upgrading,
// moving, being sold, its upgrade icon.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/battle/QBParticleSparks.h"
#include "game/battle/TurretFixture.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/QBProgressBar.h"

namespace battle_test {
namespace {

// Width of the range strip, in points.
float stripWidth(const QBTurret* t) {
    const auto* box =
        static_cast<const b2PolygonShape*>(t->rangeBody()->GetFixtureList()->GetShape());
    float lo = box->m_vertices[0].x;
    float hi = lo;
    for (int i = 1; i < box->m_count; ++i) {
        lo = std::min(lo, box->m_vertices[i].x);
        hi = std::max(hi, box->m_vertices[i].x);
    }
    return (hi - lo) * QBLevel::M_2_P;
}

eng::Vec2 sensorAt(const QBTurret* t) {
    return QBLevelWorld::toPoints(t->rangeBody()->GetPosition());
}

using TurretLifeTest = TurretTest;

TEST_F(TurretLifeTest, ANewTurretRisesFromTheGroundToStandReadyInAboutNineTenthsOfASecond) {
    QBTurret* t = place(TurretLaser, 0, 1);
    EXPECT_EQ(t->state(), QBTurret::Appearing);
    EXPECT_EQ(t->platform()->position(), eng::Vec2(0, -kPlatformH));
    EXPECT_EQ(t->topping()->position(), eng::Vec2(0, -kHeadH));
    EXPECT_FLOAT_EQ(t->battery()->rotation(), 90);
    EXPECT_FLOAT_EQ(t->getWidth(), kPlatformW);
    EXPECT_FLOAT_EQ(t->getHeight(), kPlatformH + kHeadH);
    EXPECT_EQ(t->position(), gui()->getSlot(0)->position());

    EXPECT_NEAR(framesUntilReady(t, 120), 54, 2);
    EXPECT_EQ(t->platform()->position(), eng::Vec2(0, 0));
    EXPECT_EQ(t->topping()->position(), eng::Vec2(0, kPlatformH * 0.7f));
    EXPECT_FLOAT_EQ(t->battery()->rotation(), 0);
}

TEST_F(TurretLifeTest, ATurretPlacedWhileTheLevelIsPausedRisesOnlyOnceItResumes) {
    // Nothing pauses it by hand: being put on the field puts it on the battle's clock.
    level->pauseLevel();
    QBTurret* t = place(TurretLaser, 0, 1);
    frames(120);
    EXPECT_EQ(t->state(), QBTurret::Appearing);
    EXPECT_EQ(t->platform()->position(), eng::Vec2(0, -kPlatformH));
    level->resumeLevel();
    EXPECT_NEAR(framesUntilReady(t, 120), 54, 2);
}

TEST_F(TurretLifeTest, TheTargetIsTheShipNearestTheBaseChosenAgainWheneverOneLeaves) {
    QBTurret* t = placeRisen(TurretLaser, 0, 1);  // strip x 124 to 432
    QBEnemy* first = shipAt(kToughShip, {350, 300});
    frames(1);
    ASSERT_EQ(t->target(), first);
    QBEnemy* nearer = shipAt(kToughShip, {250, 300});
    QBEnemy* passer = shipAt(kToughShip, {400, 400});
    frames(1);
    EXPECT_EQ(t->target(), first) << "a ship coming in does not take the aim from the target";
    EXPECT_EQ(t->potentialTargets().size(), 3u);

    // A ship that was not the target leaves: the choice is made again.
    moveShip(passer, {700, 400});
    frames(1);
    EXPECT_EQ(t->target(), nearer);

    // Level with the target, the ship that came first wins the next choice.
    moveShip(first, {250, 380});
    moveShip(passer, {400, 400});
    frames(1);
    moveShip(passer, {700, 400});
    frames(1);
    EXPECT_EQ(t->target(), first);

    // A dying ship is let go at once, its wreck still in the strip.
    first->setDamage(1000, QBProjectile::Laser);
    EXPECT_EQ(t->target(), nearer);
    frames(1);
    EXPECT_EQ(t->target(), nearer);
    const auto& held = t->potentialTargets();
    EXPECT_EQ(std::find(held.begin(), held.end(), first), held.end());
}

TEST_F(TurretLifeTest, AnUpgradeSinksBuildsTheNextLevelAndRisesInAboutTwoPointEightSeconds) {
    QBTurret* t = placeRisen(TurretLaser, 1, 3);
    const eng::Vec2 home = t->position();
    QBEnemy* ship = shipAt(kToughShip, {home.x, 300});
    frames(2);
    ASSERT_EQ(t->target(), ship);

    level->upgradeTurret(t);
    EXPECT_EQ(t->state(), QBTurret::Upgrading);
    frames(2);
    EXPECT_TRUE(t->potentialTargets().empty()) << "the lifted sensor lets every ship go";
    seconds(1.0);  // sunk; the bar and the sparks are up
    ASSERT_TRUE(t->upgradeBar());
    EXPECT_TRUE(t->sparks());
    EXPECT_EQ(t->level(), 4);
    EXPECT_EQ(t->battery()->cannons().size(), 2u);
    EXPECT_FALSE(t->target());

    const int rest = framesUntilReady(t, 300);
    EXPECT_NEAR(62 + rest, 2.8 * 60, 6);
    EXPECT_FALSE(t->upgradeBar());
    EXPECT_FALSE(t->sparks());
    EXPECT_EQ(sensorAt(t), home);
    frames(2);
    EXPECT_EQ(t->target(), ship) << "the ship is found again";
}

TEST_F(TurretLifeTest, AnUpgradeKeepsTheStripOfTheLevelTheTurretWasPlacedAt) {
    struct Case {
        int placedAt;
        int upgrades;
        float range;  // of the speed unit
    };
    const Case cases[] = {
        {3, 0, 0.8f},  // the one rocket row with a wider strip
        {2, 1, 0.7f},  // upgraded to it, still the strip of level 2
        {3, 1, 0.8f},  // upgraded from it, still the wider strip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.placedAt << " + " << c.upgrades);
        if (&c != cases) {
            freshLevel();
        }
        QBTurret* t = placeRisen(TurretRocket, 2, c.placedAt);
        for (int i = 0; i < c.upgrades; ++i) {
            level->upgradeTurret(t);
            ASSERT_LT(framesUntilReady(t, 300), 300);
        }
        EXPECT_EQ(t->level(), c.placedAt + c.upgrades);
        EXPECT_NEAR(stripWidth(t), c.range * kSpeedUnit, 1e-2);
    }
}

TEST_F(TurretLifeTest, AnUpgradeStartedMidSalvoLetsTheSalvoFinishWhileSinking) {
    QBTurret* t = placeRisen(TurretLaser, 0, 4);  // two cannons, two shots 0.3 s apart
    shipAt(kToughShip, {300, 350});
    ASSERT_TRUE(runUntil([this] { return !newShots().empty(); }, 120));
    level->upgradeTurret(t);
    // The remaining shots at 0.3, 0.5 and 0.8 s while the turret sinks for 0.9 s.
    EXPECT_EQ(shotFrames(60).size(), 3u);
    EXPECT_LT(framesUntilReady(t, 300), 300);
    EXPECT_EQ(t->level(), 5);
}

TEST_F(TurretLifeTest, AMovedTurretSinksAndRisesAtItsNewSlotWithItsStrip) {
    QBTurret* t = placeRisen(TurretPlasma, 0, 1);
    QBTurretSlot* to = gui()->getSlot(3);
    QBEnemy* ship = shipAt(kToughShip, {to->position().x, 300});  // out of the old strip
    frames(1);
    EXPECT_FALSE(t->target());

    t->moveTo(to);
    EXPECT_EQ(t->state(), QBTurret::Moving);
    EXPECT_EQ(t->slot(), to);
    seconds(0.95);  // sunk, jumped, rising
    EXPECT_EQ(t->position(), to->position());
    EXPECT_EQ(sensorAt(t), to->position());
    EXPECT_NEAR(framesUntilReady(t, 120), 54, 3);
    frames(1);
    EXPECT_EQ(t->target(), ship);
}

TEST_F(TurretLifeTest, ASoldTurretSinksAndTheLevelFreesItsSlotAndItsSensor) {
    QBTurret* t = placeRisen(TurretRocket, 2, 1);
    const eng::RefPtr<QBTurret> held(t);
    QBTurretSlot* slot = t->slot();
    const int bodies = level->world().bodyCount();
    const int free = level->freeSlots();

    t->remove();
    EXPECT_EQ(t->state(), QBTurret::Removing);
    seconds(0.8);
    EXPECT_EQ(level->turrets().size(), 1u) << "still sinking";
    ASSERT_TRUE(runUntil([&] { return level->turrets().empty(); }, 20));
    EXPECT_FALSE(slot->turret());
    EXPECT_EQ(slot->state(), QBTurretSlot::Free);
    EXPECT_EQ(level->freeSlots(), free + 1);
    EXPECT_EQ(level->world().bodyCount(), bodies - 1);
    EXPECT_FALSE(held->rangeBody());
    EXPECT_FALSE(held->parent());
}

TEST_F(TurretLifeTest, TheUpgradeIconShowsWhileTheNextLevelIsAllowedAndAffordable) {
    struct Case {
        int type, lvl, cap, gold;
        bool shown;
    };
    const Case cases[] = {
        {TurretLaser, 1, 3, 50, true},                                       // the upgrade costs 50
        {TurretLaser, 1, 3, 49, false},   {TurretLaser, 3, 3, 1000, false},  // at the level's cap
        {TurretLaser, 5, 9, 1000, false},                                    // at the type's top
        {TurretRocket, 2, 3, 175, true},
    };
    QBPlayerInfo* player = QBPlayerInfo::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.lvl << " cap " << c.cap);
        player->setMoney(c.gold - player->reserveGold());
        QBTurret* t = place(c.type, 0, c.lvl);
        for (int i = 0; i < 2; ++i) {
            t->checkShowUpgradeAvailable(c.cap);
        }
        const auto icons = std::count_if(t->children().begin(), t->children().end(),
                                         [t](const eng::Node* n) { return n == t->upgradeIcon(); });
        EXPECT_EQ(icons, c.shown ? 1 : 0);
        EXPECT_EQ(t->upgradeIcon() != nullptr, c.shown);
        t->remove();
        ASSERT_TRUE(runUntil([&] { return level->turrets().empty(); }, 200));
    }
    // Gold spent elsewhere takes a shown icon away.
    player->setMoney(1000);
    QBTurret* t = place(TurretPlasma, 0, 1);
    t->checkShowUpgradeAvailable(3);
    ASSERT_TRUE(t->upgradeIcon());
    player->setMoney(0);
    t->checkShowUpgradeAvailable(3);
    EXPECT_FALSE(t->upgradeIcon());
    EXPECT_EQ(t->childCount(), 2u);  // platform and topping
}

}  // namespace
}  // namespace battle_test
