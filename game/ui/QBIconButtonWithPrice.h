#pragma once
// An icon button that costs gold: its price hangs under it, and when the player's gold is
// short at the moment it is built the button shows its highlighted look and cannot be
// pressed. It is never re-checked afterwards.

#include "game/ui/QBIconButton.h"
#include "game/ui/QBPrice.h"

class QBIconButtonWithPrice : public QBIconButton {
public:
    static QBIconButtonWithPrice* create(eng::Sprite* icon, eng::Sprite* highlightedIcon, int price,
                                         float width, float height, Handler action);
    bool init(eng::Sprite* icon, eng::Sprite* highlightedIcon, int price, float width, float height,
              Handler action);

    const char* className() const override { return "QBIconButtonWithPrice"; }
    int price() const { return m_price; }
    QBPrice* priceNode() const { return m_priceNode.get(); }

private:
    int m_price = 0;
    eng::RefPtr<QBPrice> m_priceNode;
};
