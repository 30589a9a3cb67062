#include "game/drivers/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace {
// Absorbs the rounding of sums of frame times: 2 x 1/30 s must pay 4 ticks, not 3.
constexpr double kSlack = 1e-7;
}  // namespace

int FixedStepClock::advance(double now) {
    if (!m_started) {
        m_started = true;
        m_previous = now;
        return 0;
    }
    m_owed += std::max(0.0, now - m_previous);
    m_previous = now;
    const double due = std::floor((m_owed + kSlack) / kTick);
    if (due > kMaxTicksPerFrame) {
        m_owed = 0.0;
        return kMaxTicksPerFrame;
    }
    const int ticks = static_cast<int>(due);
    m_owed = std::max(0.0, m_owed - ticks * kTick);
    return ticks;
}
