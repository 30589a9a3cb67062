#pragma once
// A gold amount: a coin and the number, centred on the node's origin, optionally on a small
// frame. A cost the player cannot pay now is shown in red; a gain ("+" and the amount) is
// always white. Affordability is judged once, when the price is made: a changed amount or
// purse needs a new price node.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

class QBPrice : public eng::Node {
public:
    static constexpr eng::Color3B kAffordableColour{255, 255, 255};
    static constexpr eng::Color3B kUnaffordableColour{255, 55, 55};
    // Space the frame leaves around the coin and number, both sides together.
    static constexpr float kFramePadding = 8;

    static QBPrice* create(int amount, bool framed, bool gain);
    bool init(int amount, bool framed, bool gain);

    // The rules, apart from the node.
    static std::string textFor(int amount, bool gain);
    static eng::Color3B colourFor(int amount, bool gain, int moneyTotal);

    eng::Label* label() const { return m_label.get(); }
    eng::Sprite* coin() const { return m_coin.get(); }
    // nullptr when unframed.
    eng::NineSliceSprite* frame() const { return m_frame.get(); }

private:
    eng::RefPtr<eng::Label> m_label;
    eng::RefPtr<eng::Sprite> m_coin;
    eng::RefPtr<eng::NineSliceSprite> m_frame;
};
