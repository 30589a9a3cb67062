#pragma once
// The window's input, held until the tick it belongs to. Events are stamped with the wall time
// of the displayed frame that polled them and handed to the first tick that stands for that
// time or later, one at a time (a press and release of one touch in one poll count as one: a
// tap), so every tick sees at most what one script line gives it. That keeps a window run the
// same at any display rate, and lets a recording of it replay tick for tick.

#include <deque>
#include <vector>

#include "engine/platform/Backend.h"

class InputTimeline {
public:
    void push(const eng::InputEvent& event, double time);
    // Appends the next event (or tap) stamped at or before `tickTime`, if any.
    void take(double tickTime, std::vector<eng::InputEvent>& out);
    bool empty() const { return m_pending.empty(); }

private:
    struct Stamped {
        eng::InputEvent event;
        double time;
    };
    std::deque<Stamped> m_pending;
};
