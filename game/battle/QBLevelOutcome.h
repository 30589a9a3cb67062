#pragma once
// How a won level is rated and scored. Pure arithmetic, shared by the level (which saves the
// result) and its tests.

#include "catalog/QBLevelInfo.h"

struct QBLevelOutcome {
    QBLevelInfo::LevelStatus status = QBLevelInfo::OneStar;
    int killPercent = 0;    // whole percentage of the level's enemies destroyed by weapons
    int healthPercent = 0;  // whole percentage of the base's health left
    int score = 0;          // killPercent + healthPercent + the level gold left

    // A level with no enemies at all counts as 0 % killed rather than dividing by zero.
    static int percent(float part, float whole);
    static QBLevelOutcome compute(int killed, int enemiesTotal, float health, float maxHealth,
                                  int levelGold);
};
