/*
 * Runs the director in fixed ticks, by count or by the backend's clock. Both paths meet in tick(),
 * which delivers platform answers, advances the director and calls the after-tick hook. step()
 * pairs each tick with at most one draw, while runUntilEnd() may run several ticks, or none,
 * before drawing.
 */
#include "game/app/GameLoop.h"

#include "engine/platform/Backend.h"
#include "engine/scene/Director.h"
#include "game/app/FixedStepClock.h"
#include "game/app/InputTimeline.h"
#include "game/services/ox/PlatformEvents.h"

GameLoop::GameLoop(eng::Backend& backend, Hook waitForNextFrame, Hook waitForDisplay)
    : m_backend(backend),
      m_waitForNextFrame(std::move(waitForNextFrame)),
      m_waitForDisplay(std::move(waitForDisplay)) {}

bool GameLoop::ending() const {
    return eng::Director::instance().isEnding();
}

bool GameLoop::tick() {
    eng::Director& director = eng::Director::instance();
    // The platform's answers of the past frame, before this frame's touches and updates; none
    // while the loop is stopped in the background.
    if (director.isAnimating()) {
        ox::PlatformEvents::instance().deliver();
    }
    const bool ticked = director.advance(kFixedFrame);
    if (ticked && m_afterTick) {
        m_afterTick();
    }
    return ticked;
}

void GameLoop::step() {
    // A stopped game skips the draw but still waits below, so a paced caller doesn't spin.
    if (tick()) {
        eng::Director::instance().drawFrame();
    }
    if (m_waitForNextFrame) {
        m_waitForNextFrame();
    }
}

void GameLoop::runFixedFrames(long long count) {
    for (long long i = 0; i < count && !ending(); ++i) {
        step();
    }
}

void GameLoop::runUntilEnd() {
    eng::Director& director = eng::Director::instance();
    FixedStepClock clock;
    InputTimeline input;
    double tickTime = 0.0;
    // The lambda holds references to locals of this function, so the source must be cleared before
    // returning.
    director.setEventSource(
        [&input, &tickTime](std::vector<eng::InputEvent>& out) { input.take(tickTime, out); });
    std::vector<eng::InputEvent> polled;
    while (!director.isEnding()) {
        const double now = m_backend.now();
        polled.clear();
        m_backend.pollEvents(polled);
        for (const eng::InputEvent& event : polled) {
            input.push(event, now);
        }
        const int due = clock.advance(now);
        // Ending is checked again here because a tick can itself end the director.
        for (int i = 0; i < due && !director.isEnding(); ++i) {
            // Spaces the due ticks back from the newest: with three due, they get last - 2 ticks,
            // last - 1 tick, then last.
            tickTime = clock.lastTickTime() - (due - 1 - i) * FixedStepClock::kTick;
            tick();
        }
        director.drawFrame();
        if (m_waitForDisplay) {
            m_waitForDisplay();
        }
    }
    director.setEventSource(nullptr);
}
