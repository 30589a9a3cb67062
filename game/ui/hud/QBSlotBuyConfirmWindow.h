#pragma once
// The question before a slot is bought: "Open slot for <price>?" with "Yes" and "No". The
// interface opens it only when the player's gold covers the level's slot price. "Yes" closes
// it and has the interface buy the slot (and open the shop for it); "No" only closes it.

#include "engine/base/Ref.h"
#include "game/ui/QBWindow.h"

class QBTextButton;

class QBSlotBuyConfirmWindow : public QBWindow {
public:
    static constexpr const char* kCaptionYes = "Yes";
    static constexpr const char* kCaptionNo = "No";

    // Asks whether to buy a building place at `slotPrice`.
    static QBSlotBuyConfirmWindow* create(int slotPrice);
    bool init(int slotPrice);
    const char* className() const override { return "QBSlotBuyConfirmWindow"; }

    QBTextButton* yesButton() const { return m_yes.get(); }
    QBTextButton* noButton() const { return m_no.get(); }

protected:
    QBSlotBuyConfirmWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    QBTextButton* addAnswer(const char* caption, eng::Vec2 at);
    void confirmBtn_onPress(eng::Ref* sender, int controlEvent);

    eng::RefPtr<QBTextButton> m_yes;
    eng::RefPtr<QBTextButton> m_no;
};
