// How a ship is put together: its parts in drawing order around its origin, its tag, the
// kind recorded as met, and the animations shared by ships.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBSmallExplosion.h"
#include "game/progress/QBPlayerInfo.h"

namespace battle_test {
namespace {

// Builds ships directly with QBEnemy::create and inspects the parts, tags and animations they come
// with. The two tests that need effects or running frames add the ship to the level's actors node
// themselves. Tags, hit flashes and the flame animation come from state shared between ships, so
// several tests compare pointers or differences instead of fixed values.
class EnemyNodeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(0, 0);
    }
    // Gives the place among the parent's children, or the number of children if it is not one of
    // them, so a lost part would sort last.
    static int indexOf(const eng::Node* parent, const eng::Node* child) {
        const auto& c = parent->children();
        return static_cast<int>(std::find(c.begin(), c.end(), child) - c.begin());
    }
};

TEST_F(EnemyNodeTest, FlameDrawsUnderTheHullAndExplosionsOverBoth) {
    QBEnemy* ship = QBEnemy::create(1, 1.f);
    ASSERT_TRUE(ship);
    ASSERT_TRUE(ship->flame());
    ASSERT_TRUE(ship->hull());
    ASSERT_TRUE(ship->effectsNode());
    EXPECT_LT(indexOf(ship, ship->flame()), indexOf(ship, ship->hull()));
    EXPECT_LT(indexOf(ship, ship->hull()), indexOf(ship, ship->effectsNode()));
    // Child order decides the drawing order only between equal z-orders, so all three parts must
    // have the same one.
    for (const eng::Node* part : {static_cast<eng::Node*>(ship->flame()),
                                  static_cast<eng::Node*>(ship->hull()), ship->effectsNode()}) {
        EXPECT_EQ(part->zOrder(), 0);
    }
    level->actorsNode()->addChild(ship);
    ship->setDamage(1.f, QBProjectile::Laser);
    ASSERT_EQ(ship->effectsNode()->childCount(), 1u);
    EXPECT_TRUE(dynamic_cast<QBSmallExplosion*>(ship->effectsNode()->children()[0]));
}

TEST_F(EnemyNodeTest, PartsSitAroundTheShipsOriginWithTheFlameAtItsOffset) {
    QBEnemy* ship = QBEnemy::create(0, 1.f);  // flame offset (0.75, 0.4)
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->hull()->position(), eng::Vec2(0, 0));
    EXPECT_EQ(ship->hull()->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(ship->hull()->textureRect(), eng::Rect(0, 0, kHullW, kHullH));
    EXPECT_EQ(ship->flame()->anchorPoint(), eng::Vec2(0.f, 0.5f));
    EXPECT_EQ(ship->flame()->textureRect(), eng::Rect(0, 0, kFlameW, kFlameSheetH / 3.f));
    // The offset counts from the hull's top-left corner downwards, the position from its centre
    // upwards: x is 0.75 - 0.5 = 0.25 of the width, y is 0.5 - 0.4 = 0.1 of the height.
    EXPECT_NEAR(ship->flame()->position().x, 0.25f * kHullW, 1e-4f);
    EXPECT_NEAR(ship->flame()->position().y, 0.1f * kHullH, 1e-4f);
    EXPECT_EQ(ship->getWidth(), kHullW);
    EXPECT_EQ(ship->getHeight(), kHullH);
}

TEST_F(EnemyNodeTest, EveryShipGetsTheNextTagAndItsKindIsRecordedAsMet) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // Otherwise creating type 3 would not show as a change.
    ASSERT_LT(player->knownEnemies(), 3);
    // The counter is static and goes on from earlier ships, so tags are checked relative to it.
    const int next = QBEnemy::lastId;
    QBEnemy* first = QBEnemy::create(3, 1.f);
    EXPECT_EQ(player->knownEnemies(), 3);
    QBEnemy* second = QBEnemy::create(7, 1.f);
    // The record holds a type number, not a count: two ships were made, types 4 to 6 skipped, and
    // the value is 7.
    EXPECT_EQ(player->knownEnemies(), 7);
    EXPECT_EQ(first->tag(), next);
    EXPECT_EQ(second->tag(), next + 1);
    EXPECT_EQ(QBEnemy::lastId, next + 2);
}

TEST_F(EnemyNodeTest, HitFlashesAreSharedPerClassAndEndOnTheNormalLook) {
    QBEnemy* a = QBEnemy::create(4, 1.f);
    QBEnemy* b = QBEnemy::create(4, 1.f);
    QBEnemy* other = QBEnemy::create(5, 1.f);
    eng::Animation* flash = a->hitAnimation();
    EXPECT_EQ(b->hitAnimation(), flash);
    EXPECT_NE(other->hitAnimation(), flash);
    ASSERT_EQ(flash->frames().size(), 3u);
    // Bands 2, 3, then 1 (top first).
    const float bandY[] = {kHullH, 2 * kHullH, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(flash->frames()[i]->rect(), eng::Rect(0, bandY[i], kHullW, kHullH)) << i;
    }
    EXPECT_FLOAT_EQ(flash->delayPerUnit(), 0.1f);
}

TEST_F(EnemyNodeTest, TheFlameAnimationIsSharedUntilAShipIsDeleted) {
    eng::RefPtr<QBEnemy> first(QBEnemy::create(2, 1.f));
    eng::RefPtr<QBEnemy> second(QBEnemy::create(3, 1.f));
    eng::Animation* flame = QBEnemy::m_flameAnimPrototype.get();
    ASSERT_TRUE(flame);
    ASSERT_EQ(flame->frames().size(), 4u);
    // Bands 1, 2, 3, 2 of the flame sheet, 0.05 s each.
    const float band = kFlameSheetH / 3.f;
    const float bandY[] = {0, band, 2 * band, band};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(flame->frames()[i]->rect(), eng::Rect(0, bandY[i], kFlameW, band)) << i;
    }
    EXPECT_FLOAT_EQ(flame->delayPerUnit(), 0.05f);
    EXPECT_EQ(QBEnemy::m_flameAnimPrototype.get(), flame) << "the second ship reuses it";

    // Keeps the old animation alive, so that the rebuilt one cannot land at the same address and
    // pass for it.
    const eng::RefPtr<eng::Animation> held(flame);
    first = nullptr;
    // create leaves a reference in the pool; until it is drained the first ship is not deleted.
    eng::AutoreleasePool::instance().drain();
    // Deleting one ship clears the shared pointer even though the second ship still exists.
    EXPECT_FALSE(QBEnemy::m_flameAnimPrototype);
    eng::RefPtr<QBEnemy> third(QBEnemy::create(3, 1.f));
    ASSERT_TRUE(QBEnemy::m_flameAnimPrototype);
    EXPECT_NE(QBEnemy::m_flameAnimPrototype.get(), flame) << "built again";
}

TEST_F(EnemyNodeTest, TheFlameFlickersForeverOnARunningShip) {
    QBEnemy* ship = QBEnemy::create(2, 1.f);
    level->actorsNode()->addChild(ship);
    const float band = kFlameSheetH / 3.f;
    // The band shown, each time it changes, over 0.43 s: more than two rounds of four frames.
    std::vector<float> seen;
    // At 60 frames a second each band lasts 3 frames, so eight bands need 24, and 26 leave a
    // margin.
    for (int i = 0; i < 26; ++i) {
        frames(1);
        const float y = ship->flame()->textureRect().origin.y;
        // Recording changes is enough because neighbours in the cycle differ: the middle band
        // returns, but never twice in a row.
        if (seen.empty() || seen.back() != y) {
            seen.push_back(y);
        }
    }
    const std::vector<float> twoRounds = {0, band, 2 * band, band, 0, band, 2 * band, band};
    // A ninth band may have started by the end, so only the first eight are compared.
    ASSERT_GE(seen.size(), twoRounds.size());
    seen.resize(twoRounds.size());
    EXPECT_EQ(seen, twoRounds);
}

}  // namespace
}  // namespace battle_test
