#include "engine/actions/ActionInterval.h"

namespace eng {

bool ActionInterval::initWithDuration(double seconds) {
    setDuration(seconds);
    return true;
}

bool ActionInterval::isDone() const {
    return m_elapsed + kTimeEpsilon >= m_duration;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // Within the tolerance of the end counts as the end, passed on as the exact duration.
    advanceTo(isDone() ? m_duration : m_elapsed);
}

}  // namespace eng
