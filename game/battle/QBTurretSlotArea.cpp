/*
 * Builds the three buttons once in init and afterwards only attaches and detaches them.
 * updateState picks the button for the slot's state and show makes it the area's one attached
 * button. The members keep references to all three, so a detached button survives until it is
 * wanted again. A tap goes from the button's callback to the slot, and no state number is stored
 * here: which button is shown is read from the parent links.
 */
#include "game/battle/QBTurretSlotArea.h"

#include <algorithm>
#include <string>

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurretSlot.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"

namespace {

// Every cell keeps its one-pixel border when stretched.
constexpr eng::Rect kCellInset{1, 1, 38, 38};

struct ButtonCells {
    eng::Vec2 normal;
    eng::Vec2 highlighted;
};
// In the picture each look has its own row, 40 apart, with the normal cell at x = 0 and the
// highlighted one at x = 40.
constexpr ButtonCells kFreeCells{{0, 0}, {40, 0}};
constexpr ButtonCells kForSaleCells{{0, 40}, {40, 40}};
constexpr ButtonCells kMoveTargetCells{{0, 80}, {40, 80}};

eng::NineSliceSprite* cell(eng::Vec2 corner, eng::Size size) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create(
        QBTurretSlotArea::kImage,
        {corner.x, corner.y, QBTurretSlotArea::kSize.width, QBTurretSlotArea::kSize.height},
        kCellInset);
    if (sprite) {
        if (sprite->texture()) {
            sprite->texture()->setAliasTexParameters();
        }
        // The cell is cut at its full 40 by 40 and only then stretched or narrowed, so the cut
        // does not depend on the screen.
        sprite->setPreferredSize(size);
    }
    return sprite;
}

}  // namespace

eng::Size QBTurretSlotArea::sizeFor(float mountPitch, float levelScale) {
    // A pitch or scale of zero or less cannot give a width, and this also keeps the division below
    // from dividing by zero.
    if (mountPitch <= 0.f || levelScale <= 0.f) {
        return kSize;
    }
    // The pitch is in screen points and is divided by the scale to get the level's own units. A
    // pitch of 60 at scale 2 gives a width of 30; a pitch of 100 gives 50, which is cut to 40. The
    // height never changes.
    return {std::min(kSize.width, mountPitch / levelScale), kSize.height};
}

eng::Size QBTurretSlotArea::sizeFor(const QBLevel& level) {
    const QBBase* base = level.base();
    return base
               ? sizeFor(base->layout().betweenTurretOffset, static_cast<float>(level.levelScale()))
               : kSize;
}

QBTurretSlotArea* QBTurretSlotArea::create(QBTurretSlot* slot) {
    return eng::makeAutoreleased<QBTurretSlotArea>(slot);
}

bool QBTurretSlotArea::init(QBTurretSlot* slot) {
    if (!Node::init()) {
        return false;
    }
    m_slot = slot;
    // Needed before the first makeButton, which gives this size to both looks and to the button.
    // The area's own content size stays kSize even when the buttons are narrower.
    m_size = sizeFor(slot->level());
    setContentSize(kSize);
    m_free = makeButton(kFreeCells.normal, kFreeCells.highlighted);
    m_forSale = makeButton(kForSaleCells.normal, kForSaleCells.highlighted);
    m_moveTarget = makeButton(kMoveTargetCells.normal, kMoveTargetCells.highlighted);
    if (!m_free || !m_forSale || !m_moveTarget) {
        return false;
    }
    const float freeHeight = m_free->contentSize().height;
    m_free->setPosition(0.f, freeHeight * 0.5f);
    m_forSale->setPosition(0.f, m_forSale->contentSize().height / 3.f);
    m_moveTarget->setPosition(0.f, freeHeight * 0.5f);
    addPriceTag(m_forSale);
    return true;
}

eng::TouchButton* QBTurretSlotArea::makeButton(eng::Vec2 normal, eng::Vec2 highlighted) {
    eng::NineSliceSprite* normalLook = cell(normal, m_size);
    eng::NineSliceSprite* highlightedLook = cell(highlighted, m_size);
    if (!normalLook || !highlightedLook) {
        return nullptr;
    }
    eng::TouchButton* button = eng::TouchButton::create(normalLook, highlightedLook);
    if (!button) {
        return nullptr;
    }
    button->setPreferredSize(m_size);
    button->setZoomOnTouchDown(false);
    // Tools see the slot's area, not one of its three looks.
    button->setKind("QBTurretSlotArea");
    button->onTouchUpInside([this](eng::TouchButton* sender) {
        if (m_slot) {
            m_slot->area_onPress(sender);
        }
    });
    return button;
}

void QBTurretSlotArea::addPriceTag(eng::TouchButton* button) {
    // The price is read once, while the area is built, and the label keeps that text.
    const int price = m_slot->level().slotPrice();
    eng::Sprite* coin = QBUiArt::sprite(QBUiArt::kCoin);
    eng::Label* label = eng::Label::create(std::to_string(price), QBAppSettings::m_fontPath);
    // A missing coin or label only leaves the button without its price; init still succeeds and
    // the button still sells the slot's tap to the level.
    if (!coin || !label) {
        return;
    }
    eng::Node* tag = eng::Node::create();
    coin->setAnchorPoint({0.f, 0.5f});
    tag->addChild(coin);
    const float coinWidth = coin->contentSize().width;
    label->setAnchorPoint({0.f, 0.5f});
    label->setPosition(coinWidth, 0.f);
    tag->addChild(label);
    const float labelWidth = label->contentSize().width;
    // Centres coin and label as one strip: on a button 40 wide, a coin of 10 and a label of 18
    // leave 12, so the strip starts at x = 6.
    tag->setPosition((button->contentSize().width - coinWidth - labelWidth) / 2.f, 0.f);
    button->addChild(tag);
}

void QBTurretSlotArea::updateState(int state) {
    switch (state) {
        case QBTurretSlot::Free:
            show(m_free);
            break;
        case QBTurretSlot::ForSale:
            show(m_forSale);
            break;
        case QBTurretSlot::MoveTarget:
            show(m_moveTarget);
            break;
        default:
            // Occupied ends here with the buttons as they were; the slot hides them by removing
            // the whole area.
            break;
    }
}

void QBTurretSlotArea::show(eng::TouchButton* button) {
    // Scripts press a slot by its number, whatever its look; the slot is numbered by now.
    if (m_slot) {
        button->setCaption(kCaptionPrefix + std::to_string(m_slot->tag()));
    }
    // The other looks go before the wanted one is added, and a button already attached is left in
    // place, so showing the same state twice does not disturb the tree.
    for (eng::TouchButton* b : {m_free.get(), m_forSale.get(), m_moveTarget.get()}) {
        if (b != button && b->parent() == this) {
            removeChild(b, true);
        }
    }
    if (button->parent() != this) {
        addChild(button);
    }
}

eng::TouchButton* QBTurretSlotArea::shownButton() const {
    for (eng::TouchButton* b : {m_free.get(), m_forSale.get(), m_moveTarget.get()}) {
        // Tests only the link to this area, not whether the area itself is attached to the slot.
        if (b->parent() == this) {
            return b;
        }
    }
    return nullptr;
}

void QBTurretSlotArea::setTouchEnabled(bool enabled) {
    // Set on the buttons whether they are attached or not, so the setting still holds when
    // updateState swaps one for the other.
    m_free->setEnabled(enabled);
    m_forSale->setEnabled(enabled);
}
