#pragma once
// Drives the director's frames. Two clocks: real time for play on the desktop (the frame time
// is what the wall clock measured, paced to the frame interval), and fixed frames of exactly
// 1/60 s for scripts, which on the desktop are still paced so that a watcher sees them.
// Each frame starts by delivering the platform's answers reported since the previous one
// (ox::PlatformEvents), so rewards and dialog answers land between frames.

#include <functional>

namespace eng {
class Backend;
}

class GameLoop {
public:
    static constexpr float kFixedFrame = 1.f / 60.f;

    // `waitForNextFrame` holds the loop to the frame rate (the desktop's); empty for headless
    // runs, which go as fast as they can.
    GameLoop(eng::Backend& backend, std::function<void()> waitForNextFrame);

    // Real-time frames until the director is asked to end (window closed, quit).
    void runUntilEnd();
    // Up to `count` frames of 1/60 s; fewer if the director ends meanwhile.
    void runFixedFrames(long long count);
    // One frame of 1/60 s.
    void step();

    bool ending() const;

private:
    void frame(float dt);
    void pace();

    eng::Backend& m_backend;
    std::function<void()> m_waitForNextFrame;
};
