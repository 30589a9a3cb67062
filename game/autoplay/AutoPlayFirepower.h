#pragma once
// The autoplayer's model of what a turret is worth: the turret catalogue's damage over a whole
// salvo and reload (the pause between cannons included), weighted by the share of it that hits
// and by how much of it the ships met so far let through (their resistances, as the enemy cards
// show them). Pure: the catalogue and the ships met decide every figure.

#include <map>

class AutoPlayFirepower {
public:
    static constexpr int kTopTurretLevel = 5;
    // The share of a straight shooter's rate that ends up in ships, as the campaign's plays
    // show it: straight shots miss a moving ship now and then (homing rockets: AutoPlayStyle).
    static constexpr float kStraightShotAccuracy = 0.7f;
    // A floor on the share of damage a ship takes, so a ship immune to a type cannot divide
    // by 0.
    static constexpr float kLeastDamageShare = 0.05f;

    // Damage a battle second (the same at both speeds) of a turret of `type` at `level` against
    // ships that do not resist it, a homing turret's counted at `homingAccuracy`.
    static float firepower(int type, int level, float homingAccuracy);
    // The share of a turret type's damage that `shipsMet` (ship type -> how many) take, over
    // their hit points together; 1 before any ship is met.
    static float effectiveness(int turretType, const std::map<int, int>& shipsMet);

    // The model against `shipsMet`, which must outlive it.
    AutoPlayFirepower(float homingAccuracy, const std::map<int, int>& shipsMet)
        : m_homingAccuracy(homingAccuracy), m_shipsMet(shipsMet) {}

    // Firepower against the ships met.
    float worth(int type, int level) const {
        return firepower(type, level, m_homingAccuracy) * effectiveness(type, m_shipsMet);
    }
    // Firepower per gold of upgrading a turret of `type` from level `from`, counting the levels
    // up to `cap`: a weak step on the way to a strong level is worth what the way is.
    float upgradeValue(int type, int from, int cap) const;
    // Firepower per gold of a new turret of `type`, `extra` gold added (a slot's price), taken
    // as far as `cap`.
    float buildValue(int type, int extra, int cap) const;

private:
    float m_homingAccuracy;
    const std::map<int, int>& m_shipsMet;
};
