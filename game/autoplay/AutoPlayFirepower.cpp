#include "game/autoplay/AutoPlayFirepower.h"

#include <algorithm>

#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretsDB.h"

float AutoPlayFirepower::effectiveness(int turretType, const std::map<int, int>& shipsMet) {
    // What counts is the time the turret needs to wear the ships down: a ship's hit points
    // over the share of the damage it takes, summed; the big ships weigh most.
    float hitPoints = 0.f;
    float needed = 0.f;
    for (const auto& [type, count] : shipsMet) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(type);
        if (!ship) {
            continue;
        }
        // Each turret type fires its own kind of projectile.
        const float resist = ship->resistance(turretType);
        const float hp = ship->hitPoints * static_cast<float>(count);
        hitPoints += hp;
        needed += hp / std::max(1.f - resist, kLeastDamageShare);
    }
    return needed > 0.f ? hitPoints / needed : 1.f;
}

float AutoPlayFirepower::firepower(int type, int level, float homingAccuracy) {
    const QBTurretsDB* db = QBTurretsDB::instance();
    // Every delay of a salvo is a battle delay, so the rate is the same at both speeds.
    const float rate = db->damagePerSecond(type, level);
    return rate * (db->getTurretInfo(type, level).homing ? homingAccuracy : kStraightShotAccuracy);
}

float AutoPlayFirepower::upgradeValue(int type, int from, int cap) const {
    const QBTurretsDB* db = QBTurretsDB::instance();
    const int top = std::min(kTopTurretLevel, std::max(from + 1, cap));
    float best = 0.f;
    for (int to = from + 1; to <= top; ++to) {
        const int cost = db->totalCost(type, to) - db->totalCost(type, from);
        if (cost > 0) {
            best = std::max(best, (worth(type, to) - worth(type, from)) / static_cast<float>(cost));
        }
    }
    return best;
}

float AutoPlayFirepower::buildValue(int type, int extra, int cap) const {
    const QBTurretsDB* db = QBTurretsDB::instance();
    const int top = std::min(kTopTurretLevel, std::max(1, cap));
    float best = 0.f;
    for (int to = 1; to <= top; ++to) {
        const int cost = db->totalCost(type, to) + extra;
        if (cost > 0) {
            best = std::max(best, worth(type, to) / static_cast<float>(cost));
        }
    }
    return best;
}
