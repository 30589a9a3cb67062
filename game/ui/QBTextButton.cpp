/*
 * Builds a button around a centred label and recolours that label as the control's state changes.
 * The label is created first because an automatic size depends on it, but it is stored in the
 * member after the base init has succeeded. Highlight changes arriving before that find no label
 * and stop early.
 */
#include "game/ui/QBTextButton.h"

#include <utility>

#include "game/shell/QBAppSettings.h"

QBTextButton* QBTextButton::create(const std::string& text, float width, float height,
                                   Handler action, float scale, eng::Color3B normalColour,
                                   eng::Color3B highlightedColour) {
    return eng::makeAutoreleased<QBTextButton>(text, width, height, std::move(action), scale,
                                               normalColour, highlightedColour);
}

QBTextButton* QBTextButton::createInked(const std::string& text, eng::Size size, Handler action,
                                        float scale) {
    return create(text, size.width, size.height, std::move(action), scale, kInk, kPressedInk);
}

bool QBTextButton::init(const std::string& text, float width, float height, Handler action,
                        float scale, eng::Color3B normalColour, eng::Color3B highlightedColour) {
    eng::Label* label =
        eng::Label::create(text, QBAppSettings::m_fontPath, 0, eng::TextAlignment::Center);
    if (!label) {
        return false;
    }
    // The label is still unscaled at this point, so the scale is passed along separately; it is
    // applied to the label further down.
    const eng::Size size = automaticSize(width, height, label->contentSize(), scale);
    if (!QBButton::init(size.width, size.height, std::move(action))) {
        return false;
    }
    m_label = label;
    m_normalColour = normalColour;
    m_highlightedColour = highlightedColour;
    label->setScale(scale);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    label->setColor(normalColour);
    addChild(label);
    // The caption is kept apart from the label's string, so an owner may rewrite the shown text
    // and still find the button by its original one.
    setCaption(text);
    return true;
}

void QBTextButton::setHighlighted(bool highlighted) {
    // Runs first so that the colour is chosen from the state the base leaves behind; a state that
    // is neither normal nor highlighted keeps the current colour.
    QBButton::setHighlighted(highlighted);
    if (!m_label) {
        return;  // the engine sets the first look before the caption exists
    }
    switch (controlState()) {
        case ControlStateHighlighted:
            m_label->setColor(m_highlightedColour);
            break;
        case ControlStateNormal:
            m_label->setColor(m_normalColour);
            break;
        default:
            break;
    }
}
