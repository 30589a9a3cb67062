#pragma once
// The damage types: what a projectile is (turret shot, meteor, mine) and what ship resistances
// and the kill statistics are keyed by. QBProjectile::Type is this type (a projectile is a
// QBDamageType), so the battle, the record and the sound name it the same way.

struct QBDamageType {
    enum Type : int {
        None = 0,  // never fired; a resistance asked for it is 0
        Laser = 1,
        Plasma = 2,
        Rocket = 3,
        Meteor = 4,
        Mine = 5,
    };
};
