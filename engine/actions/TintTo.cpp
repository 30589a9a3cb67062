/*
 * Blends a node's colour from the one it has at the start to a fixed end colour; without a target,
 * update does nothing.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace eng {

TintTo* TintTo::create(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    return makeAutoreleased<TintTo>(double(seconds), Color3B{r, g, b});
}

bool TintTo::init(double seconds, Color3B color) {
    m_end = color;
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here rather than in init, because the node is not known until the action starts.
    m_start = target->color();
}

void TintTo::update(float t) {
    if (m_target) {
        m_target->setColor(tween::lerp(m_start, m_end, t));
    }
}

TintTo* TintTo::clone() const {
    return makeAutoreleased<TintTo>(m_duration, m_end);
}

}  // namespace eng
