#include "game/battle/QBLevelOutcome.h"

#include <algorithm>

int QBLevelOutcome::percent(float part, float whole) {
    if (whole <= 0.f) {
        return 0;
    }
    // Multiply before dividing, in double: 9 of 10 must give exactly 90, not 89.
    return static_cast<int>(100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

QBLevelOutcome QBLevelOutcome::compute(int killed, int enemiesTotal, float health, float maxHealth,
                                       int levelGold) {
    QBLevelOutcome out;
    out.status = QBLevelInfo::statusForHealth(maxHealth > 0.f ? health / maxHealth : 0.f);
    // More kills than the level listed (ships born on the field) still count as all of them.
    constexpr int kAll = 100;
    out.killPercent =
        std::min(kAll, percent(static_cast<float>(killed), static_cast<float>(enemiesTotal)));
    out.healthPercent = percent(health, maxHealth);
    out.levelGold = levelGold;
    out.score = out.killPercent + out.healthPercent + levelGold;
    return out;
}
