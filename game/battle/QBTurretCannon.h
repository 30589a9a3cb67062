#pragma once
// One cannon of a turret's battery: a sprite at the left (rest) frame of its row's cannon
// picture, or an empty sprite where the row's cannons are not drawn (the homing rockets').
// It knows how many shots it fires in a salvo and how far apart, makes its projectiles and says
// where they start.

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/QBProjectile.h"

namespace eng {
class Animation;
}
class QBTurret;

class QBTurretCannon : public eng::Sprite {
public:
    // Cannon of a turret of `type` at `level` (a catalogue pair). Anchored at its bottom
    // centre; the battery places and turns it.
    static QBTurretCannon* create(int type, int level);
    bool init(int type, int level);

    int shots() const { return m_shots; }
    float shotDelay() const { return m_shotDelay; }
    QBProjectile::Type projectileType() const { return m_projectileType; }
    int turretType() const { return m_turretType; }
    int turretLevel() const { return m_turretLevel; }

    // The shot animation, built on the first shot; nothing for a cannon without a picture.
    void playShotAnimation();
    // A projectile of the cannon's row, its speed times `speedUnit`.
    QBProjectile* createProjectile(float speedUnit) const;
    // Where its shots start, in the coordinates of the level's actors (the battlefield) once
    // its turret stands in a battle, else in the scene's.
    eng::Vec2 getProjStartPos() const;
    // The turret whose battery holds the cannon (set by the battery).
    void setTurret(const QBTurret* turret) { m_turret = turret; }

protected:
    QBTurretCannon() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    int m_shots = 0;
    float m_shotDelay = 0.f;
    QBProjectile::Type m_projectileType = QBProjectile::None;
    eng::RefPtr<eng::Animation> m_shotAnimation;
    int m_turretType = 0;
    int m_turretLevel = 0;
    const QBTurret* m_turret = nullptr;  // up the tree: the battery's turret
};
