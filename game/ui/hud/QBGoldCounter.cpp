/*
 * Adds the coin, the gold figure and the free-slot pair to the HUD once, on construction; later
 * calls change only text and colour. The row is laid out from right to left, the coin from the
 * pause button's edge and the gold from the coin's box. A sprite or label that could not be made
 * stays null, and the methods check for that.
 */
#include "game/ui/hud/QBGoldCounter.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

constexpr QBUiArt::Region kCoinIcon{QBUiArt::kIcons, {210, 0, 16, 16}};
constexpr QBUiArt::Region kFreeSlotIcon{"turret_area_2.png", {0, 0, 40, 40}};
constexpr float kGoldWidth = 50;
constexpr int kFlashTag = 1;

}  // namespace

QBGoldCounter::QBGoldCounter(QBLevelGui& gui, float pauseLeft, float scale, float guiScale) {
    const eng::Size visible = gui.visibleSize();
    m_coin = QBUiArt::sprite(kCoinIcon);
    // On an 800 by 480 screen at scale 2, with pauseLeft at 700, the coin goes to x 700 - 32 + 10
    // = 678 and y 480 - 22 = 458. The extra 10 applies only at a width of exactly 800.
    const eng::Vec2 coinAt{pauseLeft - 16.f * scale + (visible.width == 800.f ? 10.f : 0.f),
                           visible.height - 11.f * scale};
    // Stands in for the coin's left edge when its art is missing, so the gold still has a place to
    // end.
    float coinLeft = coinAt.x;
    if (m_coin) {
        m_coin->setScale(scale);
        m_coin->setPosition(coinAt);
        gui.addChild(m_coin);
        coinLeft = m_coin->boundingBox().minX();
    }
    m_gold = QBLevelGui::whiteLabel("    0", kGoldWidth, eng::TextAlignment::Right);
    if (m_gold) {
        m_gold->setScale(guiScale);
        m_gold->setAnchorPoint({1.f, 0.5f});
        m_gold->setPosition(coinLeft, coinAt.y);
        gui.addChild(m_gold);
    }
    m_freeSlotIcon = QBUiArt::sprite(kFreeSlotIcon);
    if (m_freeSlotIcon) {
        m_freeSlotIcon->setVisible(false);
        gui.addChild(m_freeSlotIcon);
    }
    m_freeSlotsCount = QBLevelGui::whiteLabel("0", 0.f, eng::TextAlignment::Left);
    if (m_freeSlotsCount) {
        m_freeSlotsCount->setVisible(false);
        gui.addChild(m_freeSlotsCount);
    }
}

void QBGoldCounter::showGold(int gold) {
    if (m_gold) {
        m_gold->setString(std::to_string(gold));
    }
}

void QBGoldCounter::showFreeSlots(int slots) {
    if (m_freeSlotsCount) {
        m_freeSlotsCount->setString(std::to_string(slots));
    }
}

void QBGoldCounter::flashShortOfGold() {
    if (!m_gold) {
        return;
    }
    m_gold->setColor(QBLevelGui::kWarningRed);
    // A new flash drops the pending return to white of an earlier one, so the red lasts its full
    // time from the latest call.
    m_gold->stopActionByTag(kFlashTag);
    // A plain pointer serves because the action runs on this same label; an owning capture would
    // make the label hold itself through its own action.
    eng::Label* label = m_gold.get();
    eng::Action* flash = eng::Sequence::make(
        eng::DelayTime::create(QBLevelGui::kInsufficientFundsFlash),
        eng::CallFunc::create([label] { label->setColor(QBLevelGui::kWhite); }));
    flash->setTag(kFlashTag);
    m_gold->runAction(flash);
}
