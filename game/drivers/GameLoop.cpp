#include "game/drivers/GameLoop.h"

#include "engine/scene/Director.h"
#include "game/battle/QBLevel.h"
#include "game/services/ox/PlatformEvents.h"

GameLoop::GameLoop(eng::Backend& backend, Hook waitForNextFrame, Hook waitForDisplay)
    : m_backend(backend),
      m_waitForNextFrame(std::move(waitForNextFrame)),
      m_waitForDisplay(std::move(waitForDisplay)) {}

GameLoop::~GameLoop() {
    stopDisplaying();
}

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

int GameLoop::ticksPerWallTick() {
    // The running level only: one built for a restart has not started to play yet.
    const QBLevel* level = QBLevel::m_instance;
    return level && level->isRunning() ? level->clock().ticksPerFrame() : 1;
}

void GameLoop::step() {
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

void GameLoop::displayFrame() {
    eng::Director& director = eng::Director::instance();
    if (!m_displaying) {
        director.setEventSource(
            [this](std::vector<eng::InputEvent>& out) { m_input.take(m_tickTime, out); });
        m_displaying = true;
    }
    const double now = m_backend.now();
    m_polled.clear();
    m_backend.pollEvents(m_polled);
    for (const eng::InputEvent& event : m_polled) {
        m_input.push(event, now);
    }
    const int due = m_clock.advance(now);
    for (int i = 0; i < due && !director.isEnding(); ++i) {
        m_tickTime = m_clock.lastTickTime() - (due - 1 - i) * FixedStepClock::kTick;
        // Asked again for every tick the wall clock pays: a press of the speed button, or a
        // window opening, changes it from the next one on.
        const int ticks = ticksPerWallTick();
        for (int k = 0; k < ticks && !director.isEnding(); ++k) {
            tick();
        }
    }
    director.drawFrame();
}

void GameLoop::runUntilEnd() {
    while (!ending()) {
        displayFrame();
        if (m_waitForDisplay) {
            m_waitForDisplay();
        }
    }
    stopDisplaying();
}

void GameLoop::stopDisplaying() {
    if (m_displaying) {
        eng::Director::instance().setEventSource(nullptr);
        m_displaying = false;
    }
}
