#pragma once
// Turns the wall clock of a window into whole game ticks of 1/60 s, so that a fast display, a
// slow machine and a headless run play the same game: time accumulates between displayed
// frames and is paid out in ticks. A frame pays at most kMaxTicksPerFrame; time beyond that
// (a stall, a dragged window, a debugger stop) is dropped rather than caught up, so the loop
// never spirals into ever longer frames.

class FixedStepClock {
public:
    static constexpr double kTick = 1.0 / 60.0;
    static constexpr int kMaxTicksPerFrame = 4;

    // The ticks due at wall time `now` (seconds, any origin). The first call starts the clock
    // and pays nothing; a clock that runs backwards pays nothing either.
    int advance(double now);
    // The wall time the last tick paid stands for: the ticks of one advance() stand for the
    // times lastTickTime() - (n - 1) * kTick, ..., lastTickTime().
    double lastTickTime() const { return m_previous - m_owed; }

private:
    bool m_started = false;
    double m_previous = 0.0;
    double m_owed = 0.0;  // seconds not yet paid out as ticks
};
