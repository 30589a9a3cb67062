#pragma once
// The catalogue entry of one kind of enemy ship: the values its class hands to QBEnemy.
// Speed is a fraction of the level's speed unit; the spawn band is a fraction of the enemy
// lane's height; the flame offset is normalised to the sprite, y measured from the top.

#include "engine/base/Geometry.h"
#include "game/catalog/QBDamageType.h"

struct QBEnemyRecord {
    int type = 0;  // QBEnemy::Type
    float hitPoints = 0.f;
    float speed = 0.f;
    float baseDamage = 0.f;
    int reward = 0;
    const char* spriteFile = "";
    float spawnMin = 0.f;
    float spawnMax = 0.f;
    float laserResistance = 0.f;
    float plasmaResistance = 0.f;
    float rocketResistance = 0.f;
    eng::Vec2 flameOffset;

    // The resistance to a hit of `damageType` (a QBDamageType; a turret type names its shots'
    // type): laser, plasma and rocket from the row, 0 for anything else.
    float resistance(int damageType) const {
        switch (damageType) {
            case QBDamageType::Laser:
                return laserResistance;
            case QBDamageType::Plasma:
                return plasmaResistance;
            case QBDamageType::Rocket:
                return rocketResistance;
            default:
                return 0.f;
        }
    }
};
