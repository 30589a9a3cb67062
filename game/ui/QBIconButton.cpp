/*
 * Builds a button around up to two icon sprites and swaps which one is visible as the control's
 * state changes. Initialising sizes the button, centres both icons on the same spot and hides the
 * highlighted one; after that a highlight change passes through the base class and then picks the
 * look. The padlock, title and price are placed from the button's content size, so they belong
 * after a successful init.
 */
#include "game/ui/QBIconButton.h"

#include "game/shell/QBAppSettings.h"
#include "game/ui/QBPrice.h"
#include "game/ui/QBUiArt.h"

namespace {

eng::Size contentOf(const eng::Sprite* icon) {
    return icon ? icon->boundingBox().size : QBIconButton::kNoIconContent;
}

}  // namespace

QBIconButton* QBIconButton::create(eng::Sprite* icon, eng::Sprite* highlightedIcon, float width,
                                   float height, Handler action) {
    return eng::makeAutoreleased<QBIconButton>(icon, highlightedIcon, width, height,
                                               std::move(action));
}

bool QBIconButton::init(eng::Sprite* icon, eng::Sprite* highlightedIcon, float width, float height,
                        Handler action) {
    // Worked out before the base init, which needs the final size; the same size then centres the
    // icons.
    const eng::Size size = automaticSize(width, height, contentOf(icon));
    if (!QBButton::init(size.width, size.height, std::move(action))) {
        return false;
    }
    m_icon = icon;
    m_highlightedIcon = highlightedIcon;
    for (eng::Sprite* s : {icon, highlightedIcon}) {
        if (s) {
            QBUiArt::makeCrisp(s);
            s->setAnchorPoint({0.5f, 0.5f});
            s->setPosition(size.width / 2, size.height / 2);
            addChild(s);
        }
    }
    if (highlightedIcon) {
        highlightedIcon->setVisible(false);
    }
    return true;
}

void QBIconButton::setHighlighted(bool highlighted) {
    // The base goes first, and the look then follows the resulting control state rather than the
    // flag passed in, so a state other than normal or highlighted leaves the icons untouched.
    QBButton::setHighlighted(highlighted);
    switch (controlState()) {
        case ControlStateHighlighted:
            showLook(true);
            break;
        case ControlStateNormal:
            showLook(false);
            break;
        default:
            break;
    }
}

void QBIconButton::showLook(bool highlighted) {
    // With a single icon a highlight changes nothing here: hiding the normal icon with no second
    // one to show would leave the button blank.
    if (highlighted && m_icon && m_highlightedIcon) {
        m_icon->setVisible(false);
        m_highlightedIcon->setVisible(true);
    } else if (!highlighted) {
        if (m_icon) {
            m_icon->setVisible(true);
        }
        if (m_highlightedIcon) {
            m_highlightedIcon->setVisible(false);
        }
    }
}

void QBIconButton::lock() {
    setEnabled(false);
    // A repeated call still disables the button but keeps the padlock it has, so padlocks don't
    // pile up.
    if (m_padlock) {
        return;
    }
    m_padlock = QBUiArt::sprite(QBUiArt::kPadlock);
    if (m_padlock) {
        m_padlock->setAnchorPoint({0.5f, 0.5f});
        m_padlock->setPosition(contentSize().width / 2, contentSize().height / 2);
        addChild(m_padlock);
    }
}

eng::Label* QBIconButton::addTitle(const std::string& text) {
    constexpr float kRise = 2;
    // Calling again replaces the title: the old label leaves the button before the member is
    // overwritten, or both texts would stay on screen.
    if (m_title) {
        removeChild(m_title.get(), true);
    }
    m_title = eng::Label::create(text, QBAppSettings::m_fontPath);
    if (m_title) {
        m_title->setColor({255, 255, 255});
        // Anchored at its bottom middle, so the text grows upwards from 2 units above the button
        // however tall the font is.
        m_title->setAnchorPoint({0.5f, 0.f});
        m_title->setPosition(contentSize().width / 2, contentSize().height + kRise);
        addChild(m_title);
    }
    return m_title.get();
}

QBPrice* QBIconButton::hangPrice(int amount, bool gain) {
    QBPrice* price = QBPrice::create(amount, true, gain);
    if (price) {
        price->setPosition(contentSize().width / 2, -kPriceDrop);
        addChild(price);
    }
    return price;
}
