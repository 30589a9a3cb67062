/*
 * Builds the question asked before a slot is bought and turns the pressed answer into a call on
 * the interface. The sentence is laid out in pieces, two labels and a price, at places the shared
 * layout works out from the panel. Both answers share one handler, which tells them apart by the
 * sender.
 */
#include "game/ui/hud/QBSlotBuyConfirmWindow.h"

#include "engine/text/Label.h"
#include "game/battle/QBLevel.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBPrice.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

QBSlotBuyConfirmWindow* QBSlotBuyConfirmWindow::create(int slotPrice) {
    return eng::makeAutoreleased<QBSlotBuyConfirmWindow>(slotPrice);
}

bool QBSlotBuyConfirmWindow::init(int slotPrice) {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowSlotBuyConfirm);
    const eng::Rect panel = QBTurretWindowLayout::panel(QBTurretWindowLayout::kSlotBuyPanel);
    addPanel(panel.size);
    const QBTurretWindowLayout::SlotBuy at = QBTurretWindowLayout::slotBuy(panel);
    for (const auto& [text, where] :
         {std::pair{"Open slot for ", at.caption}, {"?", at.question}}) {
        if (eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath)) {
            label->setColor(QBLevelGui::kWhite);
            label->setPosition(where);
            addChild(label);
        }
    }
    if (QBPrice* price = QBPrice::create(slotPrice, false, false)) {
        price->setPosition(at.price);
        addChild(price);
    }
    m_yes = addAnswer(kCaptionYes, at.yes);
    m_no = addAnswer(kCaptionNo, at.no);
    // Only the two answers are required: a label or a price that could not be made is left out,
    // but without a button the question could not be answered.
    return m_yes && m_no;
}

QBTextButton* QBSlotBuyConfirmWindow::addAnswer(const char* caption, eng::Vec2 at) {
    // Both answers of one size, whatever their captions' lengths.
    QBTextButton* button = QBTextButton::createInked(
        caption, QBTurretWindowLayout::kSlotBuyAnswer,
        [this](eng::Ref* sender, int event) { confirmBtn_onPress(sender, event); });
    if (button) {
        button->setPosition(at);
        addChild(button);
    }
    return button;
}

void QBSlotBuyConfirmWindow::confirmBtn_onPress(eng::Ref* sender, int) {
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    if (!gui) {
        return;
    }
    // Closing may drop the last reference to the window, and m_yes is still read afterwards.
    const eng::RefPtr<QBSlotBuyConfirmWindow> self(this);
    // Closed before the purchase, because that goes on to open the shop.
    gui->closeWindow(this, true);
    if (sender == m_yes.get()) {
        gui->slotBuyConfirmed();
    }
}
