#pragma once
// Drives the director's frames, always in ticks of exactly 1/60 s. Play on the desktop pays the
// wall clock out in whole ticks (FixedStepClock) and draws once a displayed frame, so the game
// played does not depend on the display's rate; scripts run counted ticks, which on the
// desktop are still paced so that a watcher sees them.
// Each frame starts by delivering the platform's answers reported since the previous one
// (ox::PlatformEvents), so rewards and dialog answers land between frames.

#include <functional>

namespace eng {
class Backend;
}

class GameLoop {
public:
    static constexpr float kFixedFrame = 1.f / 60.f;

    using Hook = std::function<void()>;

    // `waitForNextFrame` holds scripted ticks to 60 a second (the desktop's); empty for headless
    // runs, which go as fast as they can. `waitForDisplay`, if given, is called after each
    // displayed frame of runUntilEnd (a short sleep where nothing else paces the display).
    GameLoop(eng::Backend& backend, Hook waitForNextFrame, Hook waitForDisplay = {});

    // Displayed frames until the director is asked to end (window closed, quit): each runs the
    // ticks the backend's clock has made due since the previous one, then draws once.
    void runUntilEnd();
    // Up to `count` frames of 1/60 s; fewer if the director ends meanwhile.
    void runFixedFrames(long long count);
    // One frame of 1/60 s.
    void step();

    bool ending() const;

    // Called after every tick that ran (a replay recorder's check points); empty by default.
    void setAfterTick(Hook hook) { m_afterTick = std::move(hook); }

private:
    // One tick of 1/60 s; false when the game is stopped in the background.
    bool tick();

    eng::Backend& m_backend;
    Hook m_waitForNextFrame;
    Hook m_waitForDisplay;
    Hook m_afterTick;
};
