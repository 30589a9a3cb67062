#pragma once
// How a won level is rated and scored. Pure arithmetic: the level saves the result and hands
// the same figures to the level-complete window, so the table shown adds up to the score stored.

#include "game/catalog/QBLevelInfo.h"

struct QBLevelOutcome {
    QBLevelInfo::LevelStatus status = QBLevelInfo::OneStar;
    int killPercent =
        0;  // whole percentage of the level's enemies destroyed by weapons, at most 100
    int healthPercent = 0;  // whole percentage of the base's health left
    int levelGold = 0;      // the level gold left
    int score = 0;          // killPercent + healthPercent + levelGold

    // A level with no enemies at all counts as 0 % killed rather than dividing by zero.
    static int percent(float part, float whole);
    static QBLevelOutcome compute(int killed, int enemiesTotal, float health, float maxHealth,
                                  int levelGold);
};
