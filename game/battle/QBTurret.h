#pragma once
// A turret standing on one of the base's slots. It watches a vertical strip of the battlefield
// (its range sensor, a body the level makes and owns) and keeps the ships inside it as
// potential targets, the one nearest the base being its target.
//
// This is the part of the turret the level relies on: its identity, its targets and its range
// sensor. Rising and sinking, aiming, salvos, upgrades and moves are the turret's own
// behaviour and grow inside the virtual functions below without the level changing.

#include <box2d/box2d.h>

#include <vector>

#include "catalog/QBTurretTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class QBEnemy;
class QBTurretSlot;

class QBTurret : public eng::Layer {
public:
    using TurretTypes = QBTurretTypes;
    enum State : int {
        Idle = 0,
        Upgrading = 1,
        Firing = 2,
        Appearing = 3,
        Reloading = 4,
        Moving = 5,
        Removing = 6,
    };

    // Nothing for a type and level the catalogue does not have.
    static QBTurret* create(int type, int level);
    bool init(int type, int level);
    ~QBTurret() override;

    int type() const { return m_type; }
    int level() const { return m_level; }
    State state() const { return m_state; }
    // A tap selects a turret only while it stands ready.
    bool isSelectable() const {
        return m_state == Idle || m_state == Firing || m_state == Reloading;
    }

    QBTurretSlot* slot() const { return m_slot; }
    void setSlot(QBTurretSlot* slot) { m_slot = slot; }
    b2Body* rangeBody() const { return m_rangeBody; }
    void setRangeBody(b2Body* body) { m_rangeBody = body; }
    // Full width of the watched strip, as a fraction of the speed unit.
    float range() const;

    // ---- targets (contacts and enemy removal)
    QBEnemy* target() const { return m_target.get(); }
    void setTarget(QBEnemy* enemy);
    void addPotentialTarget(QBEnemy* enemy);
    void removePotentialTarget(QBEnemy* enemy);
    // The potential target nearest the base becomes the target (the earliest added wins a tie).
    void selectPotentialTarget();
    const std::vector<eng::RefPtr<QBEnemy>>& potentialTargets() const { return m_potential; }

    // ---- behaviour
    // Every frame while the level runs and the turret has a target.
    virtual void attackTarget() {}
    // Right after placing: the turret rises and stands ready.
    virtual void show();
    virtual void startUpgrade() {}
    virtual void moveTo(QBTurretSlot* slot);
    virtual void remove() {}
    virtual void checkShowUpgradeAvailable(int maxLevelAllowed) { (void)maxLevelAllowed; }
    virtual void pauseTurret() {}
    virtual void resumeTurret() {}
    // Unscaled size, for picking by touch and the interface's spotlight.
    virtual float getWidth() const { return contentSize().width; }
    virtual float getHeight() const { return contentSize().height; }

protected:
    QBTurret() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

    void setState(State state) { m_state = state; }

private:
    int m_type = 0;
    int m_level = 1;
    State m_state = Appearing;
    QBTurretSlot* m_slot = nullptr;  // the slot it stands on; slots outlive turrets
    b2Body* m_rangeBody = nullptr;   // belongs to the level's world
    eng::RefPtr<QBEnemy> m_target;
    std::vector<eng::RefPtr<QBEnemy>> m_potential;
};
