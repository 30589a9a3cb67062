#pragma once
// Runs a series of finite actions one after the other on a shared clock, carrying the time a
// finished action overran into the next one within the same advance. Sequence, Repeat and
// RepeatForever all run their children through it.

#include <cstddef>
#include <functional>

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

class SerialRunner {
public:
    // childAt(i) is the i-th action of the series (the same object may come back for several
    // i, as in Repeat); startOf(i) the time it starts at. count 0 means an endless series.
    using ChildAt = std::function<FiniteTimeAction*(size_t)>;
    using StartOf = std::function<double(size_t)>;

    void reset();
    // Brings the series to `time`. Returns false if `owner` was stopped by a child's callback
    // (the caller must then return at once).
    bool advanceTo(double time, Node* target, size_t count, const Action* owner,
                   const ChildAt& childAt, const StartOf& startOf);
    // Stops the child in progress, if any.
    void stopCurrent(FiniteTimeAction* current);
    size_t current() const { return m_current; }
    bool currentStarted() const { return m_started; }

private:
    size_t m_current = 0;
    bool m_started = false;
};

}  // namespace eng
