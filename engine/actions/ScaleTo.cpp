/*
 * Interpolates the two axes separately from the values the node has at the start, so a uniform end
 * scale also evens out a node stretched along one axis.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(double(seconds), scaleX, scaleY);
}

bool ScaleTo::init(double seconds, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at every start, so the same action can run again from a new scale.
    m_startX = target->scaleX();
    m_startY = target->scaleY();
}

void ScaleTo::update(float t) {
    if (m_target) {
        m_target->setScaleX(tween::lerp(m_startX, m_endX, t));
        m_target->setScaleY(tween::lerp(m_startY, m_endY, t));
    }
}

ScaleTo* ScaleTo::clone() const {
    return makeAutoreleased<ScaleTo>(m_duration, m_endX, m_endY);
}

}  // namespace eng
