#include "game/app/GameLoop.h"

#include <algorithm>

#include "engine/platform/Backend.h"
#include "engine/scene/Director.h"
#include "game/services/ox/PlatformEvents.h"

namespace {
// A frame time longer than this (a debugger stop, a dragged window) is clamped so that the
// battle does not jump.
constexpr double kMaxFrameTime = 0.25;
}  // namespace

GameLoop::GameLoop(eng::Backend& backend, std::function<void()> waitForNextFrame)
    : m_backend(backend), m_waitForNextFrame(std::move(waitForNextFrame)) {}

bool GameLoop::ending() const {
    return eng::Director::instance().isEnding();
}

void GameLoop::pace() {
    if (m_waitForNextFrame) {
        m_waitForNextFrame();
    }
}

void GameLoop::frame(float dt) {
    eng::Director& director = eng::Director::instance();
    // The platform's answers of the past frame, before this frame's touches and updates; none
    // while the loop is stopped in the background.
    if (director.isAnimating()) {
        ox::PlatformEvents::instance().deliver();
    }
    director.mainLoop(dt);
    pace();
}

void GameLoop::step() {
    frame(kFixedFrame);
}

void GameLoop::runFixedFrames(long long count) {
    for (long long i = 0; i < count && !ending(); ++i) {
        step();
    }
}

void GameLoop::runUntilEnd() {
    eng::Director& director = eng::Director::instance();
    double previous = m_backend.now();
    while (!director.isEnding()) {
        const double now = m_backend.now();
        const double dt = std::clamp(now - previous, 0.0, kMaxFrameTime);
        previous = now;
        frame(static_cast<float>(dt));
    }
}
