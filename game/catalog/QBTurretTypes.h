#pragma once
// The three kinds of turret. A turret fires projectiles whose QBProjectile::Type equals its
// turret type, so the values are fixed. QBTurret re-exports this as QBTurret::TurretTypes.

enum QBTurretTypes : int {
    TurretLaser = 1,
    TurretPlasma = 2,
    TurretRocket = 3,
};

inline constexpr int kTurretMaxLevel = 5;
