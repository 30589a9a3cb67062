/*
 * Builds a node showing a coin and a number side by side, centred on its origin. The coin and
 * label are made first because their sizes decide the content width, from which the frame's size
 * and the content's offset follow. The text and colour rules are static functions that need no
 * node; init feeds the colour rule the player's current money total.
 */
#include "game/ui/QBPrice.h"

#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"

QBPrice* QBPrice::create(int amount, bool framed, bool gain) {
    return eng::makeAutoreleased<QBPrice>(amount, framed, gain);
}

std::string QBPrice::textFor(int amount, bool gain) {
    // Appended rather than `"+" + number`, which g++ 12 warns about wrongly (-Wrestrict).
    std::string text = gain ? "+" : "";
    text += std::to_string(amount);
    return text;
}

eng::Color3B QBPrice::colourFor(int amount, bool gain, int moneyTotal) {
    // Having exactly the amount is enough: a cost of 50 is white with 50 gold and red with 49. A
    // gain skips the comparison.
    return !gain && moneyTotal < amount ? kUnaffordableColour : kAffordableColour;
}

bool QBPrice::init(int amount, bool framed, bool gain) {
    if (!eng::Node::init()) {
        return false;
    }
    eng::Sprite* coin = QBUiArt::sprite(QBUiArt::kCoin);
    eng::Label* label = eng::Label::create(textFor(amount, gain), QBAppSettings::m_fontPath);
    if (!coin || !label) {
        return false;
    }
    m_coin = coin;
    m_label = label;
    const eng::Size coinSize = coin->contentSize();
    const float contentWidth = coinSize.width + label->contentSize().width;

    if (framed) {
        m_frame = QBUiArt::frame(QBUiArt::kPriceFrame,
                                 {contentWidth + kFramePadding, coinSize.height + kFramePadding});
        if (!m_frame) {
            return false;
        }
        m_frame->setAnchorPoint({0.5f, 0.5f});
        m_frame->setPosition(0, 0);
        addChild(m_frame);
    }

    // The holder starts half the content width left of the origin. With a 12-wide coin and a
    // 20-wide number the content is 32 wide: the coin starts at -16, the number at -4, and a frame
    // would be 40 wide.
    eng::Node* content = eng::Node::create();
    content->setPosition(-contentWidth / 2, 0);
    addChild(content);

    coin->setAnchorPoint({0, 0.5f});
    coin->setPosition(0, 0);
    content->addChild(coin);

    label->setAnchorPoint({0, 0.5f});
    label->setPosition(coinSize.width, 0);
    label->setColor(colourFor(amount, gain, QBPlayerInfo::instance()->moneyTotal()));
    content->addChild(label);
    return true;
}
