/*
 * Checks the turret table and the figures worked out from it: prices, upgrade permission, info
 * bars, cannon positions and rates of fire. Chosen rows are matched field by field, and a sweep
 * over all types and levels holds the columns that follow one pattern. The calculations are then
 * tried on real rows, with the sums written out so that each term can be traced to a column. Pairs
 * outside the table have to give empty or zero results throughout. The fixture releases the
 * singleton after each test, so each one reads a newly built table.
 */
#include "game/catalog/QBTurretsDB.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RowCase {
    int type, level, upgradePrice, shots;
    float shotDelay, reloadTime, range, damage, projectileSpeed;
    std::string head, cannon, projectile;
    int cannons;
    float cannonX, cannonStepX;
    bool homing;
};

// Rows picked for their irregular points: art reuse, the zero shot delay, hidden cannons and
// homing, the one wider rocket range, unguided rockets on plasma guns.
const RowCase kRowCases[] = {
    {1, 1, 50, 1, 0.3f, 0.75f, 0.4f, 1.f, 0.5f, "turrets/laser_1.png", "cannons/laser_gun_1.png",
     "projectiles/laser_1.png", 1, 0.f, 0.f, false},
    {1, 5, 0, 3, 0.1f, 1.f, 0.4f, 1.3f, 1.f, "turrets/laser_2.png", "cannons/laser_gun_2.png",
     "projectiles/laser_5.png", 3, -4.f, 4.f, false},
    {2, 4, 250, 1, 0.f, 2.f, 0.5f, 7.f, 0.5f, "turrets/plasma_1.png", "cannons/plasma_gun_1.png",
     "projectiles/plasma_ball_4.png", 2, -4.f, 8.f, false},
    {3, 3, 210, 1, 0.3f, 1.5f, 0.8f, 6.f, 0.35f, "turrets/rocket_3.png", "",
     "projectiles/rocket_3.png", 1, 0.f, 0.f, true},
    {3, 4, 275, 1, 0.3f, 1.5f, 0.7f, 5.5f, 0.25f, "turrets/rocket_2.png",
     "cannons/plasma_gun_1.png", "projectiles/rocket_2.png", 3, -3.f, 3.f, false},
};

class QBTurretsDBTest : public ::testing::Test {
protected:
    void TearDown() override { QBTurretsDB::ReleaseInstance(); }
    // Fetched once per test, when GoogleTest constructs the fixture. It must not be used after a
    // release, whether in TearDown or in the test body.
    QBTurretsDB& db = *QBTurretsDB::instance();
};

TEST_F(QBTurretsDBTest, SelectedRowsMatchFieldByField) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        // The look-up returns a reference, so there is no null to test for. A missing pair shows
        // up as an empty row, with 0 shots where every case here expects at least one.
        const QBTurretTypeInfo& row = db.getTurretInfo(c.type, c.level);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.upgradePrice, c.upgradePrice);
        EXPECT_EQ(row.shots, c.shots);
        EXPECT_FLOAT_EQ(row.shotDelay, c.shotDelay);
        EXPECT_FLOAT_EQ(row.reloadTime, c.reloadTime);
        EXPECT_FLOAT_EQ(row.range, c.range);
        EXPECT_FLOAT_EQ(row.damage, c.damage);
        EXPECT_FLOAT_EQ(row.projectileSpeed, c.projectileSpeed);
        EXPECT_EQ(row.headSprite, c.head);
        EXPECT_EQ(row.cannonSprite, c.cannon);
        EXPECT_EQ(row.projectileSprite, c.projectile);
        EXPECT_EQ(row.cannons, c.cannons);
        EXPECT_FLOAT_EQ(row.cannonX, c.cannonX);
        EXPECT_FLOAT_EQ(row.cannonStepX, c.cannonStepX);
        EXPECT_EQ(row.homing, c.homing);
    }
}

TEST_F(QBTurretsDBTest, EveryTypeHasFiveLevelsWithSharedColumns) {
    // Types start at 1, so the 0 in front is a filler that lets the type serve directly as the
    // index.
    const int prices[] = {0, 40, 55, 75};
    ASSERT_EQ(db.rows().size(), 3u);
    for (int type = 1; type <= 3; ++type) {
        ASSERT_EQ(db.rows().at(type).size(), 5u);
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << "type " << type << " level " << level);
            const QBTurretTypeInfo& row = db.getTurretInfo(type, level);
            EXPECT_EQ(row.price, prices[type]);
            EXPECT_EQ(row.maxLevel, 5);
            EXPECT_FLOAT_EQ(row.turnStep, 3.5f);
            EXPECT_EQ(row.cannonRotation, 0.f);
            EXPECT_EQ(row.cannonStepRotation, 0.f);
            // A row's upgrade price is what it costs to leave that level. It has to be zero on
            // level 5, where nothing follows, and nonzero on every level below.
            EXPECT_EQ(row.upgradePrice == 0, level == 5);
            EXPECT_FALSE(row.headSprite.empty());
        }
    }
}

TEST_F(QBTurretsDBTest, PairsOutsideTheTableYieldAnEmptyRowWithoutGrowingIt) {
    // One step outside on each side: types 0 and 4, then levels 0 and 6 of a real type, and last
    // both negative.
    const int bad[][2] = {{0, 1}, {4, 1}, {1, 0}, {1, 6}, {-1, -1}};
    for (const auto& pair : bad) {
        const QBTurretTypeInfo& row = db.getTurretInfo(pair[0], pair[1]);
        EXPECT_EQ(row.price, 0);
        EXPECT_EQ(row.shots, 0);
        EXPECT_TRUE(row.headSprite.empty());
        EXPECT_EQ(db.upgradePrice(pair[0], pair[1]), 0);
    }
    // Asking for a missing pair must not insert it, as operator[] on a standard map would. Both
    // the types and the levels of type 1 are counted again after the bad look-ups.
    EXPECT_EQ(db.rows().size(), 3u);
    EXPECT_EQ(db.rows().at(1).size(), 5u);
}

TEST_F(QBTurretsDBTest, BuildAndSellPrices) {
    struct Case {
        int type, level, cost, sell;
    };
    // The cost is the build price plus the upgrade price of every level below the current one, and
    // a sale returns half of it, rounded down. Laser level 5 adds up to 530 and sells for 265;
    // rocket level 3 adds up to 375 and sells for 187.
    const Case cases[] = {
        {1, 1, 40, 20},
        {1, 5, 40 + 50 + 110 + 140 + 190, 265},
        {2, 2, 55 + 90, 72},  // half a gold dropped
        {3, 3, 75 + 125 + 175, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        EXPECT_EQ(db.totalCost(c.type, c.level), c.cost);
        EXPECT_EQ(db.sellValue(c.type, c.level), c.sell);
    }
    EXPECT_EQ(db.buildPrice(TurretLaser), 40);
    EXPECT_EQ(db.buildPrice(TurretPlasma), 55);
    EXPECT_EQ(db.buildPrice(TurretRocket), 75);
    EXPECT_EQ(db.upgradePrice(TurretRocket, 4), 275);
}

TEST_F(QBTurretsDBTest, UpgradeNeedsAHigherLevelUnderTheCapAndTheGold) {
    struct Case {
        int type, level, cap, gold;
        bool allowed;
    };
    // An upgrade needs a level below the cap and gold no less than the upgrade price. At the top
    // level that price is 0, so the gold check alone would let the upgrade through; the level has
    // to be checked as well.
    const Case cases[] = {
        {1, 1, 2, 50, true},                             // exactly enough gold
        {1, 1, 2, 49, false},                            // one short
        {1, 2, 2, 1000, false},                          // at the level's cap
        {1, 1, 0, 1000, false},                          // type not buildable here
        {2, 5, 5, 1000, false},                          // top level: no upgrade even at price 0
        {3, 4, 5, 275, true},   {0, 1, 5, 1000, false},  // no such type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.level << " cap " << c.cap);
        EXPECT_EQ(db.canUpgrade(c.type, c.level, c.cap, c.gold), c.allowed);
    }
}

TEST_F(QBTurretsDBTest, InfoBarsAndCannonLayout) {
    QBTurretsDB::InfoBars laser1 = db.infoBars(1, 1);
    EXPECT_FLOAT_EQ(laser1.damage, 0.2f);
    // The rate bar falls as the shot delay grows: here 0.1 over the level's delay of 0.3, about
    // 0.33.
    EXPECT_FLOAT_EQ(laser1.rate, 0.1f / 0.3f);
    EXPECT_FLOAT_EQ(laser1.range, 0.4f / 0.7f);
    // No shot delay must not divide by zero.
    EXPECT_EQ(db.infoBars(2, 4).rate, 0.f);
    // The wider rocket range gives about 1.14, so a bar value is not limited to 1 and whoever
    // draws it has to allow for more.
    EXPECT_FLOAT_EQ(db.infoBars(3, 3).range, 0.8f / 0.7f);

    const QBTurretTypeInfo& laser5 = db.getTurretInfo(1, 5);
    // A cannon's place is the first position plus its index times the step, so three cannons
    // starting at -4 with a step of 4 stand at -4, 0 and 4.
    EXPECT_FLOAT_EQ(laser5.cannonPositionX(0), -4.f);
    EXPECT_FLOAT_EQ(laser5.cannonPositionX(2), 4.f);
    EXPECT_EQ(laser5.cannonRotationAt(2), 0.f);
}

TEST_F(QBTurretsDBTest, FireRatesCountWholeSalvosTheirPausesAndReloads) {
    struct Case {
        int type, level;
        float cycle, shotsPerSecond, damagePerSecond;
    };
    // A cycle is the reload, plus the shot delays within each cannon's salvo, plus 0.2 between one
    // cannon and the next. For laser level 5 that is 1 + 0.6 + 0.4 = 2 seconds for nine shots, so
    // 4.5 shots and 5.85 damage a second.
    const Case cases[] = {
        {1, 1, 0.75f, 1.f / 0.75f, 1.f / 0.75f},                     // one shot, then the reload
        {1, 2, 0.75f + 2 * 0.2f, 3.f / 1.15f, 0.85f * 3.f / 1.15f},  // shots a delay apart
        // Three cannons of three shots: two delays each and two pauses between cannons.
        {1, 5, 1.f + 3 * 2 * 0.1f + 2 * 0.2f, 9.f / 2.f, 1.3f * 9.f / 2.f},
        {2, 4, 2.f + 0.2f, 2.f / 2.2f, 7.f * 2.f / 2.2f},  // no shot delay, still the pause
        {3, 1, 1.f + 0.5f, 2.f / 1.5f, 1.5f * 2.f / 1.5f},
        {0, 1, 0.f, 0.f, 0.f},  // outside the table: no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.level);
        EXPECT_FLOAT_EQ(db.salvoCycle(c.type, c.level), c.cycle);
        EXPECT_FLOAT_EQ(db.shotsPerSecond(c.type, c.level), c.shotsPerSecond);
        EXPECT_FLOAT_EQ(db.damagePerSecond(c.type, c.level), c.damagePerSecond);
    }
}

TEST_F(QBTurretsDBTest, ReleaseBuildsAFreshTable) {
    QBTurretsDB* first = QBTurretsDB::instance();
    EXPECT_EQ(first, QBTurretsDB::instance());
    // Both first and the fixture's db are stale after this line, so the check below asks for the
    // instance again. TearDown then releases that second instance.
    QBTurretsDB::ReleaseInstance();
    EXPECT_EQ(QBTurretsDB::instance()->getTurretInfo(2, 3).upgradePrice, 215);
}

}  // namespace
