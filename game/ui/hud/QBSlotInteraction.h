#pragma once
// What taps on the turret slots and on the turrets mean: the shop for a free slot, buying a
// building place for one for sale, the info window of a turret, and the move of the selected
// turret to the slot tapped next, with the turret and the places it can go to marked on the
// field. The state says which of these the next tap continues.
//
// The interaction decides and opens windows; what moves gold it asks of the level's rules, and
// a refusal for want of gold it shows as the money's red flash.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class QBLevelGui;
class QBTurret;
class QBTurretSlot;

class QBSlotInteraction {
public:
    // The values are the design's (the dump shows them).
    enum class State {
        Free = 0,          // a tap on a slot or a turret starts something
        MovingTurret = 1,  // the move window is open: a tap on a slot or turret is the target
        Shopping = 3,      // the shop window is open and takes the taps
    };

    explicit QBSlotInteraction(QBLevelGui& gui);
    ~QBSlotInteraction();
    QBSlotInteraction(const QBSlotInteraction&) = delete;
    QBSlotInteraction& operator=(const QBSlotInteraction&) = delete;

    State state() const { return m_state; }
    // A window closed: the next tap starts afresh.
    void windowClosed() { m_state = State::Free; }

    void slotPressed(QBTurretSlot* slot);
    // A tap on a standing turret: its info window, or the target of a move.
    void turretTapped(QBTurret* turret);
    // The info window of `turret` under a spotlight on it; nothing for the selected turret.
    void showTurretMenu(QBTurret* turret);
    void showShop();
    void showMoveTurret();
    void slotBuyConfirmed();
    void purchaseTurretSelected(int turretType);
    void upgradeTurret();

    QBTurret* selectedTurret() const { return m_selectedTurret.get(); }
    void clearSelection();
    QBTurretSlot* pressedSlot() const { return m_pressedSlot; }

    // Where the selected turret can go, as drawn: the other slots' move-target buttons and
    // the turrets it would swap with.
    std::vector<eng::Rect> moveTargets() const;

private:
    void moveSelectedTo(QBTurretSlot* slot);

    QBLevelGui& m_gui;
    State m_state = State::Free;
    eng::RefPtr<QBTurret> m_selectedTurret;
    QBTurretSlot* m_pressedSlot = nullptr;  // one of the interface's slots
};
