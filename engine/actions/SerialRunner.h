#pragma once
// Runs a series of finite actions one after the other on a shared clock, carrying the time a
// finished action overran into the next one within the same advance. Sequence, Repeat and
// RepeatForever all run their children through it.

#include <algorithm>
#include <cstddef>

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

class SerialRunner {
public:
    void reset() {
        m_current = 0;
        m_started = false;
    }

    // Brings the series to `time` (seconds since the series started). childAt(i) is the i-th
    // action (the same object may come back for several i, as in Repeat) and startOf(i) the
    // time it starts at; count 0 means an endless series. Returns false when a child's callback
    // stopped `owner`: the caller must then return at once.
    template <typename ChildAt, typename StartOf>
    bool advanceTo(double time, Node* target, size_t count, const Action* owner,
                   const ChildAt& childAt, const StartOf& startOf) {
        while (count == 0 || m_current < count) {
            FiniteTimeAction* child = childAt(m_current);
            if (!m_started) {
                child->startWithTarget(target);
                m_started = true;
            }
            const double local = time - startOf(m_current);
            const double length = child->preciseDuration();
            if (local + kTimeEpsilon < length) {
                child->advanceTo(std::max(0.0, local));
                return owner->target() != nullptr;
            }
            child->advanceTo(length);
            if (!owner->target()) {
                return false;  // the owner's stop() already stopped this child
            }
            child->stop();
            m_started = false;
            ++m_current;
        }
        return true;
    }

    // Stops the child in progress, if any (from the owner's stop()).
    void stopCurrent(FiniteTimeAction* current) {
        if (m_started && current) {
            m_started = false;
            current->stop();
        }
    }

    size_t current() const { return m_current; }

private:
    size_t m_current = 0;
    bool m_started = false;
};

}  // namespace eng
