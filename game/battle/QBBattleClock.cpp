/*
 * Links the clock and its members both ways: join and leave update the member's pointer and the
 * clock's list together, and the clock's destructor clears the pointers, so either side may be
 * destroyed first.
 */
#include "game/battle/QBBattleClock.h"

#include <algorithm>
#include <cmath>

void QBBattleClock::Member::join(QBBattleClock& clock, std::function<void(bool)> onPause) {
    leave();
    m_clock = &clock;
    m_onPause = std::move(onPause);
    clock.m_members.push_back(this);
    if (clock.m_paused && m_onPause) {
        m_onPause(true);
    }
}

void QBBattleClock::Member::leave() {
    if (!m_clock) {
        return;
    }
    std::erase(m_clock->m_members, this);
    m_clock = nullptr;
}

QBBattleClock::~QBBattleClock() {
    for (Member* member : m_members) {
        member->m_clock = nullptr;
    }
}

void QBBattleClock::setSpeed(float speed) {
    // Rounding comes before the clamp: 2.5 gives 3, 0 gives 1.
    m_speed = std::clamp(static_cast<int>(std::lround(speed)), 1, kMaxSpeed);
}

void QBBattleClock::setPaused(bool paused) {
    m_paused = paused;
    for (Member* member : m_members) {
        if (member->m_onPause) {
            member->m_onPause(paused);
        }
    }
}
