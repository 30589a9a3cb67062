#include "engine/actions/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return makeAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) {
        return false;
    }
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_runner.reset();
}

void RepeatForever::stop() {
    m_runner.stopCurrent(m_inner);
    Action::stop();
}

void RepeatForever::step(float dt) {
    const double round = m_inner->preciseDuration();
    if (round <= kTimeEpsilon) {
        // An instant (or nearly) round would repeat without end within one frame: once a frame.
        m_inner->startWithTarget(m_target);
        m_inner->advanceTo(round);
        if (m_target) {
            m_inner->stop();
        }
        return;
    }
    // Double keeps round starts (i x round) exact enough for days of play.
    m_elapsed += dt;
    m_runner.advanceTo(
        m_elapsed, m_target, 0, this, [this](size_t) { return m_inner.get(); },
        [round](size_t i) { return round * static_cast<double>(i); });
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

}  // namespace eng
