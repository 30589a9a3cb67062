/*
 * Plays one inner action object over and over through a SerialRunner, which starts and stops it
 * for each round; round i begins at i times the inner duration.
 */
#include "engine/actions/Repeat.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        return false;
    }
    m_inner = action;
    m_times = times;
    return initWithDuration(action->preciseDuration() * times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_runner.reset();
}

void Repeat::stop() {
    // Does nothing when the inner action is between rounds or has finished the last one.
    m_runner.stopCurrent(m_inner);
    ActionInterval::stop();
}

void Repeat::advanceTo(double time) {
    if (m_times == 0) {
        return;  // nothing to run (and a runner count of 0 would mean "endless")
    }
    const double round = m_inner->preciseDuration();
    // With a 0.5 s round, time 1.2 falls in round 2, which began at 1.0 and is advanced to 0.2.
    m_runner.advanceTo(
        time, m_target, m_times, this, [this](size_t) { return m_inner.get(); },
        [round](size_t i) { return round * static_cast<double>(i); });
}

Repeat* Repeat::clone() const {
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

}  // namespace eng
