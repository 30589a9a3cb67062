/*
 * Extends the icon button with a hanging price and compares that price with the player's gold
 * once, at the end of init. The base init has to come first, since the price is placed from the
 * button's size.
 */
#include "game/ui/QBIconButtonWithPrice.h"

#include "game/progress/QBPlayerInfo.h"

QBIconButtonWithPrice* QBIconButtonWithPrice::create(eng::Sprite* icon,
                                                     eng::Sprite* highlightedIcon, int price,
                                                     float width, float height, Handler action) {
    return eng::makeAutoreleased<QBIconButtonWithPrice>(icon, highlightedIcon, price, width, height,
                                                        std::move(action));
}

bool QBIconButtonWithPrice::init(eng::Sprite* icon, eng::Sprite* highlightedIcon, int price,
                                 float width, float height, Handler action) {
    if (!QBIconButton::init(icon, highlightedIcon, width, height, std::move(action))) {
        return false;
    }
    m_price = price;
    m_priceNode = hangPrice(price, false);
    if (!m_priceNode) {
        return false;
    }
    // The same comparison colours the price: with 100 gold a price of 100 stays pressable and
    // white, 101 is blocked and red.
    if (QBPlayerInfo::instance()->moneyTotal() < price) {
        setHighlighted(true);
        setEnabled(false);
        // showLook ignores the control state, so the highlighted icon stays up on the now disabled
        // button.
        showLook(true);
    }
    return true;
}
