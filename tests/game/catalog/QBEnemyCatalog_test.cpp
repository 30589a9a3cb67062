/*
 * Compares the enemy catalogue with numbers written out in the tests, then checks the table as a
 * whole. Chosen rows are matched field by field, which pins exact values. A sweep over every type
 * up to kTypesCount catches a row stored under the wrong index or holding a number out of range.
 * The last test asks for types outside the table and expects a null row. The tests read through
 * static calls and keep no state between them, so their order does not matter.
 */
#include "game/catalog/QBEnemyCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QBEnemyCatalog, SelectedRowsMatchFieldByField) {
    struct Case {
        int type;
        float hp, speed, baseDamage;
        int reward;
        std::string sprite;
        float spawnMin, spawnMax, laser, plasma, rocket, flameX, flameY;
    };
    // Type 0 has its own flame offset, type 4 pays less than it hurts, type 5 hurts less than
    // its hit points, type 11 is the heaviest.
    const Case cases[] = {
        {0, 5, 0.05f, 5, 5, "enemies/ship_1.png", 0.f, 0.5f, 0.1f, 0.15f, 0.4f, 0.75f, 0.4f},
        {4, 40, 0.025f, 40, 30, "enemies/ship_5.png", 0.2f, 0.6f, 0.3f, 0.4f, 0.3f, 0.7f, 0.5f},
        {5, 15, 0.045f, 12, 15, "enemies/ship_6.png", 0.2f, 0.7f, 0.4f, 0.4f, 0.4f, 0.76f, 0.6f},
        {9, 30, 0.045f, 15, 25, "enemies/ship_10.png", 0.4f, 0.9f, 0.4f, 0.3f, 0.4f, 0.76f, 0.6f},
        {11, 150, 0.025f, 100, 60, "enemies/ship_12.png", 0.4f, 0.9f, 0.3f, 0.4f, 0.4f, 0.76f,
         0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const QBEnemyRecord* r = QBEnemyCatalog::record(c.type);
        // ASSERT rather than EXPECT: the lines below dereference the row, so a null one has to end
        // the test here.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->type, c.type);
        EXPECT_FLOAT_EQ(r->hitPoints, c.hp);
        EXPECT_FLOAT_EQ(r->speed, c.speed);
        EXPECT_FLOAT_EQ(r->baseDamage, c.baseDamage);
        EXPECT_EQ(r->reward, c.reward);
        EXPECT_EQ(r->spriteFile, c.sprite);
        EXPECT_FLOAT_EQ(r->spawnMin, c.spawnMin);
        EXPECT_FLOAT_EQ(r->spawnMax, c.spawnMax);
        EXPECT_FLOAT_EQ(r->laserResistance, c.laser);
        EXPECT_FLOAT_EQ(r->plasmaResistance, c.plasma);
        EXPECT_FLOAT_EQ(r->rocketResistance, c.rocket);
        EXPECT_FLOAT_EQ(r->flameOffset.x, c.flameX);
        EXPECT_FLOAT_EQ(r->flameOffset.y, c.flameY);
    }
}

TEST(QBEnemyCatalog, EveryRowIsIndexedByItsTypeAndSane) {
    for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const QBEnemyRecord* r = QBEnemyCatalog::record(type);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->type, type);
        // Sprite files count from one and types from zero, so type 11 has to name
        // enemies/ship_12.png.
        EXPECT_EQ(r->spriteFile, "enemies/ship_" + std::to_string(type + 1) + ".png");
        EXPECT_LT(r->spawnMin, r->spawnMax);
        EXPECT_LE(r->spawnMax, 1.f);
        // A ship that can be shot down, flies in, hurts the base and pays for its kill; a
        // resistance is a share of the damage taken.
        EXPECT_GT(r->hitPoints, 0.f);
        EXPECT_GT(r->speed, 0.f);
        EXPECT_GT(r->baseDamage, 0.f);
        EXPECT_GT(r->reward, 0);
        for (float resistance : {r->laserResistance, r->plasmaResistance, r->rocketResistance}) {
            EXPECT_GT(resistance, 0.f);
            EXPECT_LE(resistance, 1.f);
        }
    }
}

TEST(QBEnemyCatalog, TypesOutsideTheCatalogueHaveNoRow) {
    // -1 and 12 lie just outside the valid 0 to 11. The last value is the smallest int, written as
    // a subtraction because 2147483648 does not fit an int and the list needs a single element
    // type.
    for (int type : {-1, 12, 13, 1000, -2147483647 - 1}) {
        EXPECT_FALSE(QBEnemyCatalog::isValidType(type));
        EXPECT_EQ(QBEnemyCatalog::record(type), nullptr);
    }
}

}  // namespace
