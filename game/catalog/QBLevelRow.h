#pragma once
// One campaign level as written in the level table: the record's values plus its waves in the
// wave notation that QBWaveNotation reads.

#include <array>
#include <utility>
#include <vector>

#include "game/catalog/QBLevelInfo.h"

struct QBLevelRow {
    int money = 0;
    int freeSlots = 0;
    // Highest level per turret type, laser / plasma / rocket; 0 means not buildable.
    std::array<int, 3> maxLevels{};
    std::vector<QBLevelInfo::PredefinedTurret> predefinedTurrets;
    std::vector<QBLevelInfo::TurretUnlock> newTurrets;
    std::vector<const char*> waves;  // one string per wave
};
