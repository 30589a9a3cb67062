#pragma once
// One of the five places on the base's strip where a turret can stand, numbered 0 to 4 by its
// node tag. It holds the turret standing on it (not owned: the level owns turrets) and a state
// that says what tapping it does.
//
// Minimal for now: the state and the turret. The platform, the touch area and its price tag
// are the slot's own look and are added here without changing what the level calls.

#include "engine/scene/Node.h"

class QBTurret;

class QBTurretSlot : public eng::Node {
public:
    enum States : int {
        Free = 1,
        Occupied = 2,
        ForSale = 3,
        MoveTarget = 4,
    };

    static QBTurretSlot* create();
    bool init() override;

    // With a turret: Occupied. Without: Free, or ForSale when the level has no free building
    // place left.
    void put(QBTurret* turret);
    QBTurret* turret() const { return m_turret; }
    void state(States s) { m_state = s; }
    States state() const { return m_state; }

protected:
    QBTurretSlot() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    QBTurret* m_turret = nullptr;
    States m_state = Free;
};
