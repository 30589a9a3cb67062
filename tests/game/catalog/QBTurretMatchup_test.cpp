/*
 * Checks which ships each turret type is strong against, a verdict drawn from a ship's three
 * resistances. The rule is first tried on records made up here, where ties and equal values can be
 * set at will. The list for each turret is then compared with one gathered by asking the rule
 * about every catalogue row, so the second test relies on the first for the rule itself.
 */
#include "game/catalog/QBTurretMatchup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretTypes.h"

namespace {

// Sets only the resistances; the other fields keep the values the record type gives them.
QBEnemyRecord resisting(float laser, float plasma, float rocket) {
    QBEnemyRecord ship;
    ship.laserResistance = laser;
    ship.plasmaResistance = plasma;
    ship.rocketResistance = rocket;
    return ship;
}

TEST(QBTurretMatchup, ATypeIsStrongAgainstShipsThatResistItLeast) {
    struct Case {
        float laser, plasma, rocket;
        bool strongLaser, strongPlasma, strongRocket;
    };
    // A type is strong when its resistance is the lowest of the three, shared or not, unless all
    // three are equal. With 0.2 / 0.2 / 0.4 both laser and plasma qualify; with 0.3 three times
    // none does.
    const Case cases[] = {
        {0.1f, 0.15f, 0.4f, true, false, false},  // lowest alone, even by a little
        {0.2f, 0.2f, 0.4f, true, true, false},    // two share the lowest
        {0.4f, 0.4f, 0.3f, false, false, true},
        {0.3f, 0.3f, 0.3f, false, false, false},  // alike to all: nobody's weak target
        {0.f, 0.f, 0.f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.laser << " / " << c.plasma << " / " << c.rocket);
        const QBEnemyRecord ship = resisting(c.laser, c.plasma, c.rocket);
        EXPECT_EQ(QBTurretMatchup::isStrongAgainst(TurretLaser, ship), c.strongLaser);
        EXPECT_EQ(QBTurretMatchup::isStrongAgainst(TurretPlasma, ship), c.strongPlasma);
        EXPECT_EQ(QBTurretMatchup::isStrongAgainst(TurretRocket, ship), c.strongRocket);
        // Meteors and mines are no turret's shots, whatever the ship resists.
        EXPECT_FALSE(QBTurretMatchup::isStrongAgainst(0, ship));
        EXPECT_FALSE(QBTurretMatchup::isStrongAgainst(4, ship));
    }
}

TEST(QBTurretMatchup, TheListFollowsTheCataloguesResistancesInTypeOrder) {
    for (int turret : {TurretLaser, TurretPlasma, TurretRocket}) {
        SCOPED_TRACE(turret);
        std::vector<int> expected;
        for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
            if (QBTurretMatchup::isStrongAgainst(turret, *QBEnemyCatalog::record(type))) {
                expected.push_back(type);
            }
        }
        // Without this, two empty lists would match and the comparison below would pass with
        // nothing in it.
        EXPECT_FALSE(expected.empty()) << "every type has ships it suits";
        EXPECT_EQ(QBTurretMatchup::strongAgainst(turret), expected);
    }
    // Ship 1 resists all three alike; ship 9 (0.4 / 0.3 / 0.4) is plasma's alone.
    for (int turret : {TurretLaser, TurretPlasma, TurretRocket}) {
        const std::vector<int> ships = QBTurretMatchup::strongAgainst(turret);
        EXPECT_EQ(std::count(ships.begin(), ships.end(), 1), 0) << turret;
        // The bool on the right converts to 1 or 0, so ship 9 must appear exactly once for plasma
        // and not at all for the others.
        EXPECT_EQ(std::count(ships.begin(), ships.end(), 9), turret == TurretPlasma) << turret;
    }
    EXPECT_TRUE(QBTurretMatchup::strongAgainst(0).empty());
}

}  // namespace
