/*
 * Keeps a control listed with the director's touch dispatcher from entering the scene until it
 * exits or is destroyed. m_registered makes repeated registering or unregistering do nothing.
 */
#include "engine/input/Control.h"

#include "engine/scene/Director.h"

namespace eng {

Control::~Control() {
    unregisterForTouches();
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
}

void Control::setTouchPriority(int priority) {
    m_touchPriority = priority;
}

bool Control::touchable() const {
    return isRunning() && isVisibleInTree() && m_enabled;
}

bool Control::containsWorldPoint(Vec2 world) const {
    const Size size = contentSize();
    // The point is tested in the control's own space, where its content starts at (0, 0).
    return Rect(0, 0, size.width, size.height).contains(convertToNodeSpace(world));
}

void Control::onEnter() {
    Node::onEnter();
    if (registersForTouches()) {
        registerForTouches();
    }
}

void Control::onExit() {
    unregisterForTouches();
    Node::onExit();
}

void Control::registerForTouches() {
    if (!m_registered) {
        Director::instance().touchDispatcher().addTargetedDelegate(this, this, m_touchPriority,
                                                                   true);
        m_registered = true;
    }
}

void Control::unregisterForTouches() {
    if (m_registered) {
        Director::instance().touchDispatcher().removeDelegate(
            static_cast<TargetedTouchDelegate*>(this));
        m_registered = false;
    }
}

}  // namespace eng
