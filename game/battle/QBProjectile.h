#pragma once
// Projectile kinds, which are also the damage types that ship resistances are keyed by.
// The projectile node itself is built on top of this class by the battle code.

class QBProjectile {
public:
    enum Type : int {
        None = 0,  // never fired; a resistance asked for it is 0
        Laser = 1,
        Plasma = 2,
        Rocket = 3,
        Meteor = 4,
        Mine = 5,
    };
};
