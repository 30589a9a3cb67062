#pragma once
// The cannons of a turret, turned together: the battery's rotation (degrees clockwise, 0
// straight up) is the turret's aim. It fires the salvos: each cannon in turn its shots, then
// the reload, reporting the reload's start and end to its turret.
//
// A salvo and a turn are separate actions on the battery: stopping the turn (stopTurning) lets
// a salvo in progress go on, stopAllActions ends both.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/battle/QBTurretCannon.h"
#include "game/catalog/QBTurretsDB.h"

class QBTurret;

class QBTurretBattery : public eng::Node {
public:
    // Battle seconds between the last shot of one cannon and the first of the next; like every
    // battle delay it lasts as many ticks at every speed, so x2 is the same battle, only faster.
    static constexpr float kCannonPause = QBTurretsDB::kCannonPause;

    // The battery of `turret` at `type` and `level` (a catalogue pair), its cannons laid out
    // by the row. `turretHeight` places the plasma cannons.
    static QBTurretBattery* create(QBTurret* turret, int type, int level, float turretHeight);
    bool init(QBTurret* turret, int type, int level, float turretHeight);

    float reloadTime() const { return m_reloadTime; }
    float turnStep() const { return m_turnStep; }
    float range() const { return m_range; }
    const std::vector<eng::RefPtr<QBTurretCannon>>& cannons() const { return m_cannons; }

    // Ends whatever the battery was doing and fires one salvo, with its delays, pauses and
    // reload.
    void openFire();
    void cannon_OnFire(QBTurretCannon* cannon);

    // Turns to `degrees` in `seconds`, replacing a turn in progress.
    void turnTo(float degrees, float seconds);
    void stopTurning();

protected:
    QBTurretBattery() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    float m_reloadTime = 0.f;
    float m_turnStep = 0.f;
    float m_range = 0.f;
    std::vector<eng::RefPtr<QBTurretCannon>> m_cannons;
    QBTurret* m_turret = nullptr;  // the battery's owner, up the tree
};
