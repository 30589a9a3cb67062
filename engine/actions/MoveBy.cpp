/*
 * Applies the offset on top of a start point that update keeps correcting, so position changes
 * made by other code between two updates survive.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float seconds, Vec2 offset) {
    return makeAutoreleased<MoveBy>(double(seconds), offset);
}

bool MoveBy::init(double seconds, Vec2 offset) {
    m_offset = offset;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal to the real position, so the first update sees no foreign move.
    m_start = m_lastSet = target->position();
}

void MoveBy::update(float t) {
    if (!m_target) {
        return;
    }
    // Whatever else moved the node since the last frame is kept: it shifts the start.
    const Vec2 current = m_target->position();
    if (!(current == m_lastSet)) {
        // If x was last set to 10 and is now 13, the start moves by 3 and the rest of the path
        // with it.
        m_start += current - m_lastSet;
    }
    m_lastSet = m_start + tween::lerp(Vec2{}, m_offset, t);
    m_target->setPosition(m_lastSet);
}

MoveBy* MoveBy::clone() const {
    return makeAutoreleased<MoveBy>(m_duration, m_offset);
}

MoveBy* MoveBy::reverse() const {
    return makeAutoreleased<MoveBy>(m_duration, -m_offset);
}

}  // namespace eng
