#pragma once
// One of the five places on the base's strip where a turret can stand, numbered 0 to 4 by its
// node tag. It holds the turret standing on it (not owned: the level owns turrets), a launch
// platform that rises while the slot may be built on, and a touch area whose look says what
// tapping the slot does.

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/battle/QBTurretSlotArea.h"

class QBLevel;
class QBTurret;

class QBTurretSlot : public eng::Node {
public:
    enum States : int {
        Free = 1,
        Occupied = 2,
        ForSale = 3,
        MoveTarget = 4,
    };
    static constexpr const char* kPlatformImage = "turrets/platform_1.png";
    // Platform moves, in seconds of ticks (a faster speed hurries them with the battle).
    static constexpr float kPlatformMoveTime = 0.5f;

    // A slot of `level`'s base: the level tells it whether a building place is free, what one
    // costs, and whom a tap concerns.
    static QBTurretSlot* create(QBLevel& level);
    bool init(QBLevel& level);
    QBLevel& level() const { return *m_level; }

    // With a turret: the area goes and the slot is Occupied. Without: the area comes back (once)
    // and the slot is Free, or ForSale when the level has no free building place left.
    void put(QBTurret* turret);
    QBTurret* turret() const { return m_turret; }
    // Records the state: Free raises the platform, MoveTarget leaves it, anything else lowers
    // it; then the area shows the matching button.
    void state(States s);
    States state() const { return m_state; }

    void showPlatform();
    void hidePlatform();
    // A tap on the area: the level's interface decides what it means.
    void area_onPress(eng::Ref* sender);

    QBTurretSlotArea* area() const { return m_area.get(); }
    eng::Sprite* platform() const { return m_platform.get(); }
    // Where the platform stands raised / lowered.
    eng::Vec2 raisedPosition() const { return {0.f, 0.f}; }
    eng::Vec2 loweredPosition() const;

protected:
    QBTurretSlot() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void movePlatform(eng::Vec2 to);

    QBLevel* m_level = nullptr;
    QBTurret* m_turret = nullptr;
    States m_state = Free;
    eng::RefPtr<QBTurretSlotArea> m_area;
    eng::RefPtr<eng::Sprite> m_platform;
};
