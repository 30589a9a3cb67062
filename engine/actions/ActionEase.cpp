/*
 * Drives an inner action through advanceTo() on a curved clock, so the inner action's own step()
 * is not used and its length becomes the wrapper's.
 */
#include "engine/actions/ActionEase.h"

namespace eng {

bool ActionEase::initWithAction(FiniteTimeAction* action) {
    if (!action) {
        return false;
    }
    m_inner = action;
    return initWithDuration(action->preciseDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_inner->target()) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::advanceTo(double time) {
    const double length = m_inner->preciseDuration();
    if (m_duration <= 0 || time >= m_duration) {
        m_inner->advanceTo(length);
    } else {
        // With ease(t) = t * t over 2 s, time 1 gives 0.25 * 2 = 0.5 s of inner time. The branch
        // above keeps a zero duration out of the division.
        m_inner->advanceTo(ease(time > 0 ? time / m_duration : 0.0) * length);
    }
}

void ActionEase::update(float t) {
    advanceTo(double(t) * m_duration);
}

}  // namespace eng
