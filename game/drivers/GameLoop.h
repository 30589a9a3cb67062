#pragma once
// Drives the director's frames, always in ticks of exactly 1/60 s. Play on the desktop pays the
// wall clock out in whole ticks (FixedStepClock) and draws once a displayed frame, so the game
// played does not depend on the display's rate; scripts run counted ticks, which on the
// desktop are still paced so that a watcher sees them.
//
// A battle at a faster speed (x2 to x4) plays more ticks, never longer ones: each tick the
// wall clock pays runs as many ticks as the running level's clock asks for (ticksPerFrame),
// the input of its time going to the first of them. Scripted and headless ticks are single
// ticks at every speed, so a script, a recording and the autoplayer see the same game tick by
// tick whatever the speed; only the pace a watcher sees changes.
// Each frame starts by delivering the platform's answers reported since the previous one
// (ox::PlatformEvents), so rewards and dialog answers land between frames.

#include <functional>
#include <vector>

#include "engine/platform/Backend.h"
#include "game/drivers/FixedStepClock.h"
#include "game/drivers/InputTimeline.h"

class GameLoop {
public:
    static constexpr float kFixedFrame = 1.f / 60.f;

    using Hook = std::function<void()>;

    // `waitForNextFrame` holds scripted ticks to 60 a second (the desktop's); empty for headless
    // runs, which go as fast as they can. `waitForDisplay`, if given, is called after each
    // displayed frame of runUntilEnd (a short sleep where nothing else paces the display).
    GameLoop(eng::Backend& backend, Hook waitForNextFrame, Hook waitForDisplay = {});
    // The director's input comes from this loop while it displays frames: it is handed back.
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // One displayed frame: the backend's events are polled and stamped with its clock, the
    // ticks that clock has made due since the previous displayed frame run (each taking the
    // input of its time), then the frame is drawn once. A platform that owns the frame loop
    // (a browser) calls it once a frame; from the first call on the director takes its input
    // from this loop. Scripted frames (step, runFixedFrames) are not mixed with it.
    void displayFrame();
    // Displayed frames until the director is asked to end (window closed, quit), each followed
    // by `waitForDisplay`; then the director's input goes back to the backend.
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
    // Ticks a tick of the wall clock stands for: the running battle's speed, else 1.
    static int ticksPerWallTick();
    // The director's input goes back to the backend, if this loop had taken it.
    void stopDisplaying();

    eng::Backend& m_backend;
    Hook m_waitForNextFrame;
    Hook m_waitForDisplay;
    Hook m_afterTick;

    // Displayed frames' state, kept from one displayFrame() to the next.
    bool m_displaying = false;
    FixedStepClock m_clock;
    InputTimeline m_input;
    double m_tickTime = 0.0;  // the wall time the running tick stands for
    std::vector<eng::InputEvent> m_polled;
};
