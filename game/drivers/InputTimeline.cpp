/*
 * Queues stamped input in arrival order and releases it from the front only, so an event that is
 * not yet due also holds back whatever was pushed after it.
 */
#include "game/drivers/InputTimeline.h"

namespace {
// Stamps and tick times come from sums of 1/60 s; equal ones must compare as equal.
constexpr double kSlack = 1e-6;

bool isTap(const eng::InputEvent& began, const eng::InputEvent& ended) {
    return began.kind == eng::InputEvent::Kind::TouchBegan &&
           ended.kind == eng::InputEvent::Kind::TouchEnded && began.touchId == ended.touchId &&
           began.location == ended.location;
}
}  // namespace

void InputTimeline::push(const eng::InputEvent& event, double time) {
    m_pending.push_back({event, time});
}

void InputTimeline::take(double tickTime, std::vector<eng::InputEvent>& out) {
    if (m_pending.empty() || m_pending.front().time > tickTime + kSlack) {
        return;
    }
    // A copy, because the tap check below still reads it after the pop.
    const Stamped first = m_pending.front();
    m_pending.pop_front();
    out.push_back(first.event);
    // A press and release both stamped 2.0 leave together; a release stamped 2.1 waits for another
    // call.
    if (!m_pending.empty() && m_pending.front().time <= first.time + kSlack &&
        isTap(first.event, m_pending.front().event)) {
        out.push_back(m_pending.front().event);
        m_pending.pop_front();
    }
}
