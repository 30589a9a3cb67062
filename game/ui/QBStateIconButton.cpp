#include "game/ui/QBStateIconButton.h"

#include "engine/input/Touch.h"

QBStateIconButton* QBStateIconButton::create(eng::Sprite* icon, eng::Sprite* highlightedIcon,
                                             float width, float height, Handler action) {
    return eng::makeAutoreleased<QBStateIconButton>(icon, highlightedIcon, width, height,
                                                    std::move(action));
}

void QBStateIconButton::setPushed(bool pushed) {
    m_setMeanwhile = true;
    eng::Control::setPushed(pushed);
    setHighlighted(pushed);
    // A disabled toggle keeps its look through setHighlighted; the state must still show.
    showLook(pushed);
}

bool QBStateIconButton::onTouchBegan(eng::Touch* touch) {
    if (m_touchId != kNoTouch || !touchable() || !containsWorldPoint(touch->location())) {
        return false;
    }
    m_touchId = touch->id();
    if (!isPushed()) {
        setHighlighted(true);
    }
    sendActions(ControlEventTouchDown);
    return true;
}

void QBStateIconButton::onTouchMoved(eng::Touch*) {}

void QBStateIconButton::onTouchEnded(eng::Touch* touch) {
    if (touch->id() != m_touchId) {
        return;
    }
    m_touchId = kNoTouch;
    const bool inside = containsWorldPoint(touch->location());
    if (!isPushed()) {
        if (inside) {
            setPushed(true);
            sendActions(ControlEventTouchUpInside);
        } else {
            setPushed(false);
        }
    } else if (inside) {
        m_setMeanwhile = false;
        sendActions(ControlEventTouchUpInside);
        if (!m_setMeanwhile) {
            setPushed(false);
        }
    }
}

void QBStateIconButton::onTouchCancelled(eng::Touch* touch) {
    if (touch->id() != m_touchId) {
        return;
    }
    m_touchId = kNoTouch;
    // Like a release outside: the state stays, the press look goes.
    setPushed(isPushed());
}

void QBStateIconButton::onExit() {
    // The dispatcher forgets a control that leaves the scene, touch and all.
    if (m_touchId != kNoTouch) {
        m_touchId = kNoTouch;
        setPushed(isPushed());
    }
    // Not the push button's exit, which would switch the toggle off: the state outlives a
    // window being taken down and shown again.
    eng::Control::onExit();
}

void QBStateIconButton::setEnabled(bool enabled) {
    if (!enabled && m_touchId != kNoTouch) {
        m_touchId = kNoTouch;
        setPushed(isPushed());
    }
    eng::Control::setEnabled(enabled);
}
