/*
 * Interpolates from the position read at the start to a fixed point; unlike MoveBy it writes the
 * position outright, so moves made by other code in between are overwritten.
 */
#include "engine/actions/MoveTo.h"

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float seconds, Vec2 position) {
    return makeAutoreleased<MoveTo>(double(seconds), position);
}

bool MoveTo::init(double seconds, Vec2 position) {
    m_end = position;
    return initWithDuration(seconds);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->position();
}

void MoveTo::update(float t) {
    if (m_target) {
        m_target->setPosition(tween::lerp(m_start, m_end, t));
    }
}

MoveTo* MoveTo::clone() const {
    return makeAutoreleased<MoveTo>(m_duration, m_end);
}

}  // namespace eng
