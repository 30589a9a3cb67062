#pragma once
// Which ships a turret type is strong against, from the enemy catalogue's resistances: a ship
// whose resistance to the type's shots is its lowest. A ship that resists every type alike
// favours none, so it is nobody's weak target.

#include <vector>

#include "game/catalog/QBEnemyRecord.h"

class QBTurretMatchup {
public:
    static bool isStrongAgainst(int turretType, const QBEnemyRecord& ship);
    // The ship types `turretType` is strong against, in catalogue order.
    static std::vector<int> strongAgainst(int turretType);
};
