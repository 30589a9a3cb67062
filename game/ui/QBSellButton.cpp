/*
 * Builds an icon button from the two sell pictures at a fixed size and hangs the price as a gain,
 * so it gets a plus sign and is not compared with the player's gold.
 */
#include "game/ui/QBSellButton.h"

#include "game/ui/QBUiArt.h"

QBSellButton* QBSellButton::create(int price, float width, float height, Handler action) {
    return eng::makeAutoreleased<QBSellButton>(price, width, height, std::move(action));
}

bool QBSellButton::init(int price, float, float, Handler action) {
    if (!QBIconButton::init(QBUiArt::sprite(QBUiArt::kSellNormal),
                            QBUiArt::sprite(QBUiArt::kSellHighlighted), kSide, kSide,
                            std::move(action))) {
        return false;
    }
    m_price = price;
    m_priceNode = hangPrice(price, true);
    return m_priceNode != nullptr;
}
