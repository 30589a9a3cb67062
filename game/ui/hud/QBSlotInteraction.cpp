/*
 * Turns taps on slots and turrets into windows, moves and requests to the level's rules. A tap
 * enters through slotPressed or turretTapped, and the state decides what it means. Two things are
 * remembered between a tap and the button that follows it: the pressed slot, on which a purchase
 * builds, and the selected turret, which a move or an upgrade acts on. Closing a window resets the
 * state and may clear the selection, so the code that opens a window sets them after the old one
 * is closed.
 */
#include "game/ui/hud/QBSlotInteraction.h"

#include <utility>

#include "game/battle/QBLevel.h"
#include "game/battle/QBLevelRules.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/battle/QBTurretSlotArea.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/hud/QBFieldMarks.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBShopWindow.h"
#include "game/ui/hud/QBSlotBuyConfirmWindow.h"
#include "game/ui/hud/QBTurretInfoWindow.h"
#include "game/ui/hud/QBTurretMoveWindow.h"

QBSlotInteraction::QBSlotInteraction(QBLevelGui& gui) : m_gui(gui) {}

QBSlotInteraction::~QBSlotInteraction() = default;

void QBSlotInteraction::clearSelection() {
    m_selectedTurret = nullptr;
}

// The pressed slot is recorded only in the Free state, so choosing a destination for a move does
// not change where a purchase would build.
void QBSlotInteraction::slotPressed(QBTurretSlot* slot) {
    if (!slot) {
        return;
    }
    if (m_state == State::Free) {
        m_pressedSlot = slot;
        if (slot->state() == QBTurretSlot::Free) {
            showShop();
        } else {
            const QBLevel* level = m_gui.level();
            const int price = level ? level->slotPrice() : 0;
            // Gold equal to the price is enough: with a price of 100, a player holding 100 gets
            // the question and one holding 99 sees the money flash. Without a level the price
            // counts as 0.
            if (QBPlayerInfo::instance()->moneyTotal() < price) {
                m_gui.showInsufficientFunds();
            } else {
                m_gui.openWindow(QBSlotBuyConfirmWindow::create(price));
            }
        }
        m_selectedTurret = nullptr;
    } else if (m_state == State::MovingTurret) {
        moveSelectedTo(slot);
    }
    // Shopping: the shop window is open and takes the taps.
}

// Puts the selected turret on `slot`, swapping when another stands there: with A on slot 1 and B
// on slot 2, a tap on slot 2 leaves A on 2 and B on 1. The old slot is read first, before moveTo
// is called on the turret.
void QBSlotInteraction::moveSelectedTo(QBTurretSlot* slot) {
    QBTurret* moving = m_selectedTurret.get();
    QBTurretSlot* from = moving ? moving->slot() : nullptr;
    if (!moving || slot == from) {
        return;  // the move window stays open
    }
    // Keeps the turret alive while slots let go of it and the closing below may clear the
    // selection.
    const eng::RefPtr<QBTurret> keep(moving);
    if (QBTurret* other = slot->turret()) {
        moving->moveTo(slot);
        slot->put(moving);
        if (from) {
            other->moveTo(from);
            from->put(other);
        }
    } else {
        if (from) {
            from->put(nullptr);
        }
        moving->moveTo(slot);
        slot->put(moving);
    }
    m_gui.closeWindow(m_gui.currentWindow(), true);
    m_selectedTurret = nullptr;
}

// During a move, a turret stands for its slot: tapping another one swaps the two, and tapping the
// moving one changes nothing. While shopping, the tap is ignored.
void QBSlotInteraction::turretTapped(QBTurret* turret) {
    if (m_state == State::Free) {
        showTurretMenu(turret);
    } else if (m_state == State::MovingTurret) {
        slotPressed(turret->slot());
    }
}

void QBSlotInteraction::showTurretMenu(QBTurret* turret) {
    if (!turret || turret == m_selectedTurret.get()) {
        return;
    }
    const QBLevel* level = m_gui.level();
    // Created before anything is closed, so a failure leaves the open window and the selection as
    // they were. Without a level the cap is 0, which offers no upgrade.
    QBTurretInfoWindow* window = QBTurretInfoWindow::create(
        turret, level ? level->maxTurretLevelAvailable(turret->type()) : 0);
    if (!window) {
        return;
    }
    const eng::RefPtr<QBTurretInfoWindow> keep(window);
    // Closing a window still open would forget the selection made here.
    if (m_gui.currentWindow()) {
        m_gui.closeWindow(m_gui.currentWindow(), true);
    }
    m_selectedTurret = turret;
    m_gui.windows().prepareOverlay(m_gui.windows().makeSpotlight(*turret));
    m_gui.openWindow(window);
}

// Reached from a tap on a free slot and after a slot has been bought. In both cases the pressed
// slot is already set, and the type chosen in the shop is built there.
void QBSlotInteraction::showShop() {
    m_gui.openWindow(QBShopWindow::create(m_gui.level()));
    // After opening: closing the window it replaced sets the state back to free.
    if (m_gui.currentWindow()) {
        m_state = State::Shopping;
    }
}

void QBSlotInteraction::showMoveTurret() {
    if (!m_selectedTurret) {
        return;
    }
    QBTurretMoveWindow* window = QBTurretMoveWindow::create();
    if (!window) {
        return;
    }
    const eng::RefPtr<QBTurretMoveWindow> keep(window);
    // The selection must outlive the window this one replaces.
    const eng::RefPtr<QBTurret> moving = m_selectedTurret;
    if (m_gui.currentWindow()) {
        // Passing false closes the window without giving up the selection.
        m_gui.closeWindow(m_gui.currentWindow(), false);
    }
    // Nothing is dimmed: the player picks the destination on the field.
    m_gui.windows().prepareOverlay(eng::Node::create());
    m_gui.openWindow(window);
    // Set again once the window is open, together with the state, since closing the previous
    // window resets both of them or may do so.
    m_selectedTurret = moving;
    m_state = State::MovingTurret;
    // Must come before moveTargets, which measures the buttons the slots are showing at that
    // moment.
    m_gui.updateSlots(QBTurretSlot::MoveTarget);
    if (eng::Node* overlay = m_gui.currentOverlay()) {
        overlay->addChild(m_gui.windows().fieldMarks().moveMarks(*moving, moveTargets()));
    }
}

// The moving turret's own slot is skipped, and so is a slot with neither a turret nor a shown
// button. With the selected turret on slot 0, another on slot 1 and a target button on slot 2, the
// result is two boxes.
std::vector<eng::Rect> QBSlotInteraction::moveTargets() const {
    std::vector<eng::Rect> targets;
    const QBTurret* moving = m_selectedTurret.get();
    for (int tag = 0; tag < QBLevelGui::kSlotsCount; ++tag) {
        const QBTurretSlot* slot = m_gui.getSlot(tag);
        if (!slot || !moving || slot == moving->slot()) {
            continue;
        }
        // A turret standing there swaps places; an empty slot shows its move-target button.
        if (const QBTurret* other = slot->turret()) {
            targets.push_back(QBFieldMarks::turretBox(*other));
        } else if (const eng::TouchButton* button = slot->area()->shownButton()) {
            targets.push_back(button->worldBoundingBox());
        }
    }
    return targets;
}

void QBSlotInteraction::slotBuyConfirmed() {
    QBLevel* level = m_gui.level();
    if (!level) {
        return;
    }
    // Without the gold (it cannot change under the confirmation, but a second confirmation
    // must not pay again) the money flashes instead.
    if (level->rules().buySlot() != QBRuleResult::Done) {
        m_gui.showInsufficientFunds();
        return;
    }
    m_gui.updateSlots(0);
    showShop();
    m_gui.updateFreeSlots(level->freeSlots());
}

void QBSlotInteraction::purchaseTurretSelected(int turretType) {
    QBLevel* level = m_gui.level();
    if (!level) {
        return;
    }
    // Nothing when the slot is no longer free, so a repeated purchase never pays twice.
    if (level->rules().buildTurret(turretType, m_pressedSlot) == QBRuleResult::ShortOfGold) {
        m_gui.showInsufficientFunds();
    }
}

void QBSlotInteraction::upgradeTurret() {
    // Takes the selection and clears it in one step, while the local reference keeps the turret
    // alive. It is cleared even if the upgrade is refused: showTurretMenu ignores the selected
    // turret, so a tap on it would otherwise not open its window again.
    const eng::RefPtr<QBTurret> turret = std::exchange(m_selectedTurret, nullptr);
    QBLevel* level = m_gui.level();
    if (!level) {
        return;
    }
    if (level->rules().upgradeTurret(turret) == QBRuleResult::ShortOfGold) {
        m_gui.showInsufficientFunds();
    }
}
