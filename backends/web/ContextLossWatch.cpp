/*
 * Turns a per-frame lost flag and a clock reading into one of three states; there is no timer, so
 * a loss ages only through calls to update.
 */
#include "backends/web/ContextLossWatch.h"

namespace eng {

ContextLossWatch::State ContextLossWatch::update(bool lost, double now) {
    if (!lost) {
        m_state = State::Drawing;
    } else if (m_state == State::Drawing) {
        m_state = State::Lost;
        m_lostAt = now;
    } else if (m_state == State::Lost && now - m_lostAt >= kPatienceSeconds) {
        // Lost at 10.0 s, it becomes stalled at the first update from 13.0 s on.
        m_state = State::Stalled;
    }
    return m_state;
}

const char* ContextLossWatch::pageName(State state) {
    switch (state) {
        case State::Lost:
            return "lost";
        case State::Stalled:
            return "stalled";
        case State::Drawing:
            break;
    }
    return "";
}

}  // namespace eng
