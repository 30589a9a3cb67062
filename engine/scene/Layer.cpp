/*
 * Keeps a layer's place in the touch dispatcher in step with two conditions, being touch-enabled
 * and being in the running scene. Each change of either one ends in updateRegistration, which
 * compares the wanted state with m_registered and acts only on a difference, so repeated calls are
 * harmless.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace eng {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

bool Layer::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

Layer::~Layer() {
    // The dispatcher was given a plain pointer, so a layer destroyed while registered must take it
    // back.
    if (m_registered) {
        Director::instance().touchDispatcher().removeDelegate(m_registered);
    }
}

void Layer::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    updateRegistration();
}

void Layer::onEnter() {
    Node::onEnter();
    updateRegistration();
}

void Layer::onExit() {
    Node::onExit();
    updateRegistration();
}

void Layer::updateRegistration() {
    // Registered exactly while touch-enabled and running.
    const bool wanted = m_touchEnabled && isRunning();
    if (wanted && !m_registered) {
        m_registered = registerWithTouchDispatcher();
    } else if (!wanted && m_registered) {
        Director::instance().touchDispatcher().removeDelegate(m_registered);
        m_registered = nullptr;
    }
}

const void* Layer::registerWithTouchDispatcher() {
    // As a second base the delegate has an address of its own, which can differ from the Layer's.
    // Removal goes by this pointer, so exactly the one registered is returned.
    StandardTouchDelegate* delegate = this;
    Director::instance().touchDispatcher().addStandardDelegate(delegate, this);
    return delegate;
}

}  // namespace eng
