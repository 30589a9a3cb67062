/*
 * Builds ships by type number and checks them against their enemy catalogue rows: class, figures,
 * resistances, tag and size. Creating a ship also changes state outside it, since it takes the
 * next number from a static counter and raises the highest kind the player has met. The fixture
 * therefore empties the key-value store and drops the player singleton around each test. The
 * counter is not reset, so tests compare it with a value read at their start.
 */
#include "game/battle/QBEnemy.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/base/Ref.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/QBAssaultEnemies.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

class QBEnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::instance().clear();
        QBPlayerInfo::ReleaseInstance();
    }
    // Draining the pool first lets go of references still pending there before the sheet and the
    // player singleton are dropped.
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeTextureForKey(kSheet);
        QBPlayerInfo::ReleaseInstance();
        eng::KeyValueStore::instance().clear();
    }
    // The sheet of type 2: file numbers run one ahead of type numbers.
    static constexpr const char* kSheet = "enemies/ship_3.png";
};

TEST_F(QBEnemyTest, EveryTypeCreatesItsClassWithItsRecord) {
    for (int type = 0; type < QBEnemy::kTypesCount; ++type) {
        SCOPED_TRACE(type);
        const QBEnemyRecord& row = *QBEnemyCatalog::record(type);
        eng::RefPtr<QBEnemy> ship = QBEnemy::create(type, 200.f);
        ASSERT_TRUE(ship);
        EXPECT_EQ(ship->type(), type);
        EXPECT_EQ(ship->hp(), row.hitPoints);
        EXPECT_EQ(ship->maxHp(), row.hitPoints);
        // Catalogue speeds are in speed units, so the row's figure is multiplied by the 200 passed
        // to create; the other figures are taken unscaled.
        EXPECT_FLOAT_EQ(ship->speed(), row.speed * 200.f);
        EXPECT_EQ(ship->baseDamage(), row.baseDamage);
        EXPECT_EQ(ship->reward(), row.reward);
        EXPECT_EQ(ship->spriteFile(), row.spriteFile);
        EXPECT_EQ(ship->spawnMin(), row.spawnMin);
        EXPECT_EQ(ship->spawnMax(), row.spawnMax);
        EXPECT_EQ(ship->flameOffset(), row.flameOffset);
        EXPECT_FALSE(ship->isDestroyed());
    }
    eng::RefPtr<QBEnemy> first = QBEnemy::create(0, 1.f);
    eng::RefPtr<QBEnemy> fifth = QBEnemy::create(4, 1.f);
    eng::RefPtr<QBEnemy> last = QBEnemy::create(11, 1.f);
    // typeid on the dereferenced pointer gives the class actually built, not QBEnemy. Class
    // numbers start at 1, so type 11 is QBAssaultEnemy12.
    EXPECT_EQ(typeid(*first), typeid(QBAssaultEnemy1));
    EXPECT_EQ(typeid(*fifth), typeid(QBAssaultEnemy5));
    EXPECT_EQ(typeid(*last), typeid(QBAssaultEnemy12));
}

TEST_F(QBEnemyTest, TypesOutsideTheCatalogueCreateNothing) {
    const int before = QBEnemy::lastId;
    // -1 and 12 sit just outside the valid 0 to 11. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int, and a wider literal would break the list's single
    // deduced type.
    for (int type : {-1, 12, 99, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(QBEnemy::create(type, 1.f), nullptr) << type;
    }
    // A refused type uses up no tag and counts as no meeting: -1 is the player's value before any
    // ship is met.
    EXPECT_EQ(QBEnemy::lastId, before);
    EXPECT_EQ(QBPlayerInfo::instance()->knownEnemies(), -1);
}

TEST_F(QBEnemyTest, ZeroSpeedUnitStopsTheShipButKeepsItsReward) {
    eng::RefPtr<QBEnemy> ship = QBEnemy::create(4, 0.f);
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->speed(), 0.f);
    EXPECT_EQ(ship->reward(), 30);
    EXPECT_EQ(ship->baseDamage(), 40.f);
}

TEST_F(QBEnemyTest, ResistancesCoverTheTurretsAndSuperWeaponsHitInFull) {
    eng::RefPtr<QBEnemy> ship = QBEnemy::create(0, 1.f);
    using P = QBProjectile;
    struct Case {
        int type;
        float resistance;
    };
    // The last two rows are numbers with no resistance of their own; they must read as 0 rather
    // than index outside the list.
    const Case cases[] = {{P::None, 0.f},   {P::Laser, 0.1f}, {P::Plasma, 0.15f}, {P::Rocket, 0.4f},
                          {P::Meteor, 0.f}, {P::Mine, 0.f},   {6, 0.f},           {-1, 0.f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ship->resist(static_cast<P::Type>(c.type)), c.resistance) << c.type;
    }
    EXPECT_EQ(ship->resistances().size(), 5u);
    // A rocket of 5 leaves a 5-point ship 2 points; a meteor of 12 takes 12 from anyone.
    EXPECT_FLOAT_EQ(ship->hp() - ship->damageAfterResistance(5.f, P::Rocket), 2.f);
    eng::RefPtr<QBEnemy> heavy = QBEnemy::create(6, 1.f);
    EXPECT_FLOAT_EQ(heavy->damageAfterResistance(12.f, P::Meteor), 12.f);
    EXPECT_FLOAT_EQ(heavy->damageAfterResistance(12.f, P::None), 12.f);
}

TEST_F(QBEnemyTest, InitialisationTagsEachShipAndRecordsItsKindAsMet) {
    const int first = QBEnemy::lastId;
    eng::RefPtr<QBEnemy> a = QBEnemy::create(3, 1.f);
    eng::RefPtr<QBEnemy> b = QBEnemy::create(1, 1.f);
    // The counter holds the next tag to give, so the first ship gets the value read before it was
    // created.
    EXPECT_EQ(a->tag(), first);
    EXPECT_EQ(b->tag(), first + 1);
    EXPECT_EQ(QBEnemy::lastId, first + 2);
    EXPECT_EQ(QBPlayerInfo::instance()->knownEnemies(), 3);  // meeting kind 1 later lowers nothing
}

TEST_F(QBEnemyTest, SizeIsOneBandOfTheSheetAndSinkSpeedFollowsTheScreen) {
    // Four bytes a pixel. The sheet stacks three bands, so 45 pixels of height make a ship 15
    // high.
    std::vector<uint8_t> pixels(30 * 45 * 4, 255);
    eng::TextureCache::instance().addTexture(kSheet, eng::Texture::create(30, 45, pixels));
    eng::RefPtr<QBEnemy> ship = QBEnemy::create(2, 1.f);
    EXPECT_EQ(ship->getWidth(), 30.f);
    EXPECT_EQ(ship->getHeight(), 15.f);
    EXPECT_FLOAT_EQ(ship->sinkSpeed(), 0.01f * eng::Director::instance().visibleSize().height);
    // A sheet that cannot be found gives a ship of no size rather than a failure.
    eng::RefPtr<QBEnemy> missing = QBEnemy::create(7, 1.f);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->getWidth(), 0.f);
}

}  // namespace
