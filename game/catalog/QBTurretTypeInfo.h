#pragma once
// One row of the turret catalogue: everything needed to build and run a turret of one type at
// one upgrade level. Times are game seconds; speeds and ranges are multiples of the level's
// speed unit.

#include <string>

#include "game/catalog/QBTurretTypes.h"

struct QBTurretTypeInfo {
    int type = 0;          // QBTurretTypes
    int price = 0;         // build price; consult the level-1 row
    int upgradePrice = 0;  // from this level to the next; 0 at the top level
    int maxLevel = 0;
    int shots = 0;  // per cannon and salvo
    float shotDelay = 0.f;
    float reloadTime = 0.f;
    float turnStep = 0.f;  // degrees per frame
    float range = 0.f;
    std::string headSprite;
    std::string cannonSprite;  // empty: the cannons are not drawn
    float damage = 0.f;
    float projectileSpeed = 0.f;
    std::string projectileSprite;
    int cannons = 0;
    float cannonX = 0.f;
    float cannonStepX = 0.f;
    float cannonRotation = 0.f;
    float cannonStepRotation = 0.f;
    bool homing = false;

    // Cannon i of the battery (0-based): x position and rotation inside the battery.
    float cannonPositionX(int i) const { return cannonX + static_cast<float>(i) * cannonStepX; }
    float cannonRotationAt(int i) const {
        return cannonRotation + static_cast<float>(i) * cannonStepRotation;
    }
};
