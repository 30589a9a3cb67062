/*
 * Lays the children end to end on one clock: init records when each begins, and the SerialRunner
 * uses these starts to find the child in progress and to carry time left over by one into the
 * next.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            return false;
        }
        m_actions.emplace_back(action);
        // Durations 1, 2 and 0.5 give starts 0, 1 and 3 and a total of 3.5.
        m_starts.push_back(total);
        total += action->preciseDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_runner.reset();
}

void Sequence::stop() {
    // After the last child has finished, current() equals the size and would index past the end.
    if (m_runner.current() < m_actions.size()) {
        m_runner.stopCurrent(m_actions[m_runner.current()]);
    }
    ActionInterval::stop();
}

void Sequence::advanceTo(double time) {
    // The result can be ignored, because nothing here follows the call.
    m_runner.advanceTo(
        time, m_target, m_actions.size(), this, [this](size_t i) { return m_actions[i].get(); },
        [this](size_t i) { return m_starts[i]; });
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : m_actions) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) {
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace eng
