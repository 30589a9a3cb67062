#pragma once
// The button that sells a turret: a 50 x 50 icon button with the sell icons whatever size is
// asked for, and the gold the sale brings ("+" and the amount) hanging under it. Always
// pressable.

#include "game/ui/QBIconButton.h"
#include "game/ui/QBPrice.h"

class QBSellButton : public QBIconButton {
public:
    static constexpr float kSide = 50;

    // `width` and `height` are accepted for symmetry with the other buttons and ignored.
    static QBSellButton* create(int price, float width, float height, Handler action);
    bool init(int price, float width, float height, Handler action);

    const char* className() const override { return "QBSellButton"; }
    int price() const { return m_price; }
    QBPrice* priceNode() const { return m_priceNode.get(); }

private:
    int m_price = 0;
    eng::RefPtr<QBPrice> m_priceNode;
};
