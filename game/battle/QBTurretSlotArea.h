#pragma once
// The touch area of a turret slot: one of three buttons that tell the player what tapping the
// slot does (build here, buy this slot, move the turret here). At most one is shown at a time;
// an occupied slot shows none. Every button reports a tap to the slot's area_onPress.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchButton.h"
#include "engine/scene/Node.h"

class QBLevel;
class QBTurretSlot;

class QBTurretSlotArea : public eng::Node {
public:
    static constexpr const char* kImage = "turret_area_2.png";
    static constexpr eng::Size kSize{40, 40};
    // The buttons' size where mounts stand `mountPitch` screen points apart at `levelScale`:
    // kSize, narrowed to the pitch where the screen packs the mounts closer (800x480), so that
    // neighbouring slots' areas meet instead of overlapping.
    static eng::Size sizeFor(float mountPitch, float levelScale);
    static eng::Size sizeFor(const QBLevel& level);
    // The shown button's caption is this and the slot's number ("slot 0" to "slot 4").
    static constexpr const char* kCaptionPrefix = "slot ";

    // The slot gets the taps; it owns the area, so it is not retained.
    static QBTurretSlotArea* create(QBTurretSlot* slot);
    bool init(QBTurretSlot* slot);

    // Free, ForSale and MoveTarget show their button (the other two go); other values change
    // nothing.
    void updateState(int state);
    // Switches the free and for-sale buttons' touches; the move-target button stays
    // touchable so that a move can always be completed.
    void setTouchEnabled(bool enabled);

    eng::TouchButton* freeButton() const { return m_free.get(); }
    eng::TouchButton* forSaleButton() const { return m_forSale.get(); }
    eng::TouchButton* moveTargetButton() const { return m_moveTarget.get(); }
    // The button shown now, or null.
    eng::TouchButton* shownButton() const;

protected:
    QBTurretSlotArea() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // A button of the cells whose top-left corners are `normal` and `highlighted`.
    eng::TouchButton* makeButton(eng::Vec2 normal, eng::Vec2 highlighted);
    // The coin and the slot price, centred on the for-sale button.
    void addPriceTag(eng::TouchButton* button);
    void show(eng::TouchButton* button);

    QBTurretSlot* m_slot = nullptr;
    eng::Size m_size = kSize;  // of each button
    eng::RefPtr<eng::TouchButton> m_free;
    eng::RefPtr<eng::TouchButton> m_forSale;
    eng::RefPtr<eng::TouchButton> m_moveTarget;
};
