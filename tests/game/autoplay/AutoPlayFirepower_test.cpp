// The autoplayer's firepower model against the catalogues: what a turret fires a game second,
// what share of it the ships met take, and what a gold piece buys.

#include "game/autoplay/AutoPlayFirepower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/battle/QBTurretBattery.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

using Ships = std::map<int, int>;
constexpr float kHoming = 0.5f;

float resistance(int turretType, int shipType) {
    return QBEnemyCatalog::record(shipType)->resistance(turretType);
}

TEST(AutoPlayFirepower, EveryTurretFiresItsSalvosWorthOverItsCycle) {
    const QBTurretsDB* db = QBTurretsDB::instance();
    for (int type : {TurretLaser, TurretPlasma, TurretRocket}) {
        for (int level = 1; level <= AutoPlayFirepower::kTopTurretLevel; ++level) {
            SCOPED_TRACE(testing::Message() << "type " << type << " level " << level);
            const QBTurretTypeInfo& row = db->getTurretInfo(type, level);
            const float fire = AutoPlayFirepower::firepower(type, level, kHoming);
            ASSERT_GT(fire, 0.f);
            // A salvo's damage over its cycle cannot beat the salvo fired with no pause or
            // reload at all, whatever the share that hits.
            const float salvo = row.damage * static_cast<float>(row.shots * row.cannons);
            EXPECT_LT(fire, salvo / std::max(row.reloadTime, 1e-3f));
            // A turret of several cannons waits between them: it fires less than its salvo over
            // the reload alone.
            if (row.cannons > 1) {
                EXPECT_LT(fire, salvo / row.reloadTime);
            }
            // Only homing shots are counted at the homing accuracy.
            const float sure = AutoPlayFirepower::firepower(type, level, 1.f);
            EXPECT_FLOAT_EQ(fire, row.homing ? sure * kHoming : sure);
        }
    }
}

TEST(AutoPlayFirepower, EffectivenessIsTheShareTheShipsMetTakeWeightedByHitPoints) {
    struct Case {
        const char* what;
        int turretType;
        Ships ships;
    };
    const Case cases[] = {
        {"a lone light ship", TurretLaser, {{0, 1}}},
        {"many of one heavy ship", TurretRocket, {{11, 4}}},
        {"a mixed wave", TurretPlasma, {{0, 6}, {4, 2}, {11, 1}}},
        {"every type once", TurretLaser, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The time to wear every ship down, from the enemy catalogue's rows.
        float hitPoints = 0.f;
        float needed = 0.f;
        for (const auto& [type, count] : c.ships) {
            const float hp = QBEnemyCatalog::record(type)->hitPoints * static_cast<float>(count);
            hitPoints += hp;
            needed += hp / std::max(1.f - resistance(c.turretType, type),
                                    AutoPlayFirepower::kLeastDamageShare);
        }
        const float share = AutoPlayFirepower::effectiveness(c.turretType, c.ships);
        EXPECT_FLOAT_EQ(share, hitPoints / needed);
        EXPECT_GT(share, 0.f);
        EXPECT_LE(share, 1.f);
    }
    // Before any ship is met every type is taken at its full rate; a type outside the
    // catalogue counts for nothing.
    EXPECT_FLOAT_EQ(AutoPlayFirepower::effectiveness(TurretLaser, {}), 1.f);
    EXPECT_FLOAT_EQ(AutoPlayFirepower::effectiveness(TurretLaser, {{99, 3}}), 1.f);
    // One ship type alone: exactly the share its resistance lets through.
    EXPECT_FLOAT_EQ(AutoPlayFirepower::effectiveness(TurretPlasma, {{4, 7}}),
                    1.f - resistance(TurretPlasma, 4));
}

TEST(AutoPlayFirepower, GoldBuysWhatTheWayToTheCapIsWorth) {
    const QBTurretsDB* db = QBTurretsDB::instance();
    const Ships ships{{0, 5}, {4, 1}};
    const AutoPlayFirepower model(kHoming, ships);
    for (int type : {TurretLaser, TurretPlasma, TurretRocket}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        // Capped at the first level, a new turret is worth its first level for its price; a
        // slot's price on top makes it worth less.
        const float first = model.worth(type, 1) / static_cast<float>(db->buildPrice(type));
        EXPECT_FLOAT_EQ(model.buildValue(type, 0, 1), first);
        EXPECT_LT(model.buildValue(type, 30, 1), first);
        for (int from = 1; from < AutoPlayFirepower::kTopTurretLevel; ++from) {
            // One step is worth the firepower it adds for its price...
            const float step = (model.worth(type, from + 1) - model.worth(type, from)) /
                               static_cast<float>(db->upgradePrice(type, from));
            EXPECT_FLOAT_EQ(model.upgradeValue(type, from, from + 1), step);
            // ...and a higher cap only adds ways on, never takes the step's worth away.
            EXPECT_GE(model.upgradeValue(type, from, AutoPlayFirepower::kTopTurretLevel),
                      std::max(step, 0.f));
            EXPECT_GE(model.buildValue(type, 0, from + 1), model.buildValue(type, 0, from));
        }
        // A turret at the top level has nothing left to buy.
        EXPECT_FLOAT_EQ(model.upgradeValue(type, AutoPlayFirepower::kTopTurretLevel,
                                           AutoPlayFirepower::kTopTurretLevel),
                        0.f);
    }
}

}  // namespace
