/*
 * Starts all children together and gives each the same clock; a child that reaches its own
 * duration is stopped then, while longer ones go on. The running flag makes sure a child is
 * stopped once per run, whether it finishes by itself or the spawn is stopped first.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    double longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            return false;
        }
        m_children.push_back({RefPtr<FiniteTimeAction>(action), false});
        longest = std::max(longest, action->preciseDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Child& child : m_children) {
        child.action->startWithTarget(target);
        child.running = true;
    }
}

void Spawn::stop() {
    for (Child& child : m_children) {
        if (child.running) {
            // Cleared before the call, so that a stop coming back here from the child skips it.
            child.running = false;
            child.action->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::advanceTo(double time) {
    for (Child& child : m_children) {
        if (!child.running) {
            continue;
        }
        const double length = child.action->preciseDuration();
        const bool finished = time + kTimeEpsilon >= length;
        // With lengths 1 and 3, time 1.2 gives the first child exactly 1 and the second 1.2.
        child.action->advanceTo(finished ? length : time);
        if (!m_target) {
            return;  // a callback stopped the spawn (and so its children)
        }
        if (finished) {
            child.running = false;
            child.action->stop();
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Child& child : m_children) {
        copies.push_back(child.action->clone());
    }
    return create(copies);
}

}  // namespace eng
