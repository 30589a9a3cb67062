/*
 * Compares a ship's three resistances to decide which turret types suit it, and applies that test
 * across the enemy catalogue to list a turret's best targets.
 */
#include "game/catalog/QBTurretMatchup.h"

#include <algorithm>
#include <iterator>

#include "game/catalog/QBEnemyCatalog.h"

bool QBTurretMatchup::isStrongAgainst(int turretType, const QBEnemyRecord& ship) {
    // resistance() returns 0 for an unknown type, which could pass as the lowest value, so such
    // types are refused first.
    if (turretType < QBDamageType::Laser || turretType > QBDamageType::Rocket) {
        return false;
    }
    const float resistances[] = {ship.laserResistance, ship.plasmaResistance,
                                 ship.rocketResistance};
    const auto [lowest, highest] =
        std::minmax_element(std::begin(resistances), std::end(resistances));
    // Ties for the lowest count for each type that shares it: 0, 0 and 0.5 favour laser and
    // plasma, while three equal values favour none.
    return ship.resistance(turretType) <= *lowest && *lowest < *highest;
}

std::vector<int> QBTurretMatchup::strongAgainst(int turretType) {
    std::vector<int> ships;
    for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
        if (const QBEnemyRecord* ship = QBEnemyCatalog::record(type);
            ship && isStrongAgainst(turretType, *ship)) {
            ships.push_back(type);
        }
    }
    return ships;
}
