/*
 * Drives one frame after another: input events go to handlers and the touch dispatcher, then a
 * tick advances actions and timers and swaps scenes, then the autorelease pool drains and the
 * running scene is drawn. m_animating gates nearly all of it; while it is false only lifecycle
 * events have an effect. A new scene is parked in m_pending and taken over at one point of the
 * tick, so callbacks never lose the scene they run in.
 */
#include "engine/scene/Director.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

namespace eng {

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

Size Director::visibleSize() const {
    const Backend* backend = Platform::backend();
    return backend ? backend->visibleSize() : Size{};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (m_running) {
        replaceScene(scene);
        return;
    }
    m_running = scene;
    scene->onEnter();
}

// Only the last request before the swap counts: a second call in the same tick overwrites the
// first scene, which then never enters. Null is ignored and does not cancel a waiting scene.
void Director::replaceScene(Scene* scene) {
    if (scene) {
        m_pending = scene;
    }
}

void Director::applyPendingScene() {
    if (!m_pending) {
        return;
    }
    // A replacement asked for by the old scene's onExit waits for the next tick.
    RefPtr<Scene> next = std::move(m_pending);
    // The local reference keeps the old scene alive through its exit and cleanup. It is dropped
    // when this function returns, so both scenes exist while the new one enters.
    RefPtr<Scene> old = std::move(m_running);
    if (old) {
        // Touches are cancelled before onExit, because layers take themselves off the dispatcher
        // when they exit and would miss the cancellation.
        m_touchDispatcher.cancelAllTouches(old);
        old->onExit();
        old->cleanup();
    }
    m_running = next;
    next->onEnter();
}

void Director::mainLoop(float dt) {
    if (advance(dt)) {
        drawFrame();
    }
}

bool Director::advance(float dt) {
    if (!m_animating) {
        // Even if a Foreground event restarts the animation here, the first tick comes with the
        // next call.
        dispatchEvents();  // only application events get through while stopped
        return false;
    }
    dispatchEvents();
    if (!m_animating) {
        return false;  // went to the background during the events
    }
    tick(dt);
    AutoreleasePool::instance().drain();
    return true;
}

void Director::drawFrame() {
    if (!m_animating) {
        return;
    }
    // The list is built even without a backend, so drawList() can still be inspected then.
    buildDrawList(m_drawList);
    if (Backend* backend = Platform::backend()) {
        if (m_running) {
            backend->setDrawnSize(m_running->contentSize());
        }
        backend->present(m_drawList, m_clearColor);
    }
}

void Director::dispatchEvents() {
    Backend* backend = Platform::backend();
    if (!backend) {
        return;
    }
    m_events.clear();
    if (m_eventSource) {
        m_eventSource(m_events);
    } else {
        backend->pollEvents(m_events);
    }
    // Consecutive touch events of one kind reach all-at-once layers together.
    std::vector<TouchDispatcher::TouchEvent> run;
    // The start value is never used for a dispatch: runKind counts only while run is non-empty,
    // and each push sets it first.
    InputEvent::Kind runKind = InputEvent::Kind::TouchBegan;
    for (const InputEvent& event : m_events) {
        const bool isTouch = event.kind == InputEvent::Kind::TouchBegan ||
                             event.kind == InputEvent::Kind::TouchMoved ||
                             event.kind == InputEvent::Kind::TouchEnded ||
                             event.kind == InputEvent::Kind::TouchCancelled;
        // A change of kind or a non-touch event flushes the collected touches first, which keeps
        // the order of arrival. Began, Began, Moved, KeyPressed gives a run of two Began, a run of
        // one Moved, then the key.
        if (!run.empty() && (!isTouch || event.kind != runKind)) {
            dispatchTouchRun(runKind, run);
            run.clear();
        }
        if (isTouch) {
            // Touches collected here bypass dispatchEvent, so the observer must be told here. It
            // hears of each touch before the run is delivered, and also of touches that are
            // dropped while stopped.
            if (m_eventObserver) {
                m_eventObserver(event);
            }
            runKind = event.kind;
            run.push_back({event.touchId, event.location});
        } else {
            dispatchEvent(event);
        }
    }
    if (!run.empty()) {
        dispatchTouchRun(runKind, run);
    }
}

void Director::dispatchTouchRun(InputEvent::Kind kind,
                                const std::vector<TouchDispatcher::TouchEvent>& run) {
    // Checked for each run and not once per poll, since a Background event earlier in the same
    // batch may have stopped the animation.
    if (!m_animating) {
        return;  // the application is in the background
    }
    TouchPhase phase = TouchPhase::Began;
    switch (kind) {
        case InputEvent::Kind::TouchMoved:
            phase = TouchPhase::Moved;
            break;
        case InputEvent::Kind::TouchEnded:
            phase = TouchPhase::Ended;
            break;
        case InputEvent::Kind::TouchCancelled:
            phase = TouchPhase::Cancelled;
            break;
        default:
            break;
    }
    // Keep the scene alive for the whole dispatch even if a handler replaces it.
    RefPtr<Scene> scene = m_running;
    m_touchDispatcher.handleTouches(phase, run, scene);
}

void Director::dispatchEvent(const InputEvent& event) {
    if (m_eventObserver) {
        m_eventObserver(event);
    }
    switch (event.kind) {
        case InputEvent::Kind::Background:
            if (m_lifecycle) {
                m_lifecycle(LifecycleEvent::Background);
            }
            break;
        case InputEvent::Kind::Foreground:
            if (m_lifecycle) {
                m_lifecycle(LifecycleEvent::Foreground);
            }
            break;
        case InputEvent::Kind::Quit:
            if (m_lifecycle) {
                m_lifecycle(LifecycleEvent::Quit);
            }
            // Only raises a flag, after the handler has run; a tick already under way is not cut
            // short.
            end();
            break;
        case InputEvent::Kind::KeyPressed:
            if (m_keyHandler && m_animating) {
                m_keyHandler(event.key);
            }
            break;
        default:
            // A touch handed in on its own becomes a run of one.
            dispatchTouchRun(event.kind, {{event.touchId, event.location}});
            break;
    }
}

void Director::tick(float dt) {
    // Counted first, so callbacks of the first tick already see a frame count of 1.
    ++m_frameCount;
    // Actions before updates, so an update sees the actions that finished this frame gone.
    m_actionManager.update(dt);
    m_scheduler.tick(dt);
    applyPendingScene();
}

void Director::buildDrawList(DrawList& list) {
    list.clear();
    if (m_running) {
        m_running->visit(list, Affine{}, Color4B{255, 255, 255, 255});
    }
}

// The running scene leaves first, while the dispatcher, action manager and scheduler still hold
// its entries and can take its removals; only then are they cleared. The pending scene has not
// been entered, so it is simply let go without onExit.
void Director::purge() {
    m_pending = nullptr;
    if (RefPtr<Scene> old = std::move(m_running)) {
        old->onExit();
        old->cleanup();
    }
    m_touchDispatcher.clear();
    m_actionManager.clear();
    m_scheduler.clear();
    AutoreleasePool::instance().drain();
    // Objects freed by the drain may have autoreleased others.
    AutoreleasePool::instance().drain();
    m_drawList.clear();
    m_events.clear();
    m_lifecycle = nullptr;
    m_eventSource = nullptr;
    m_eventObserver = nullptr;
    m_keyHandler = nullptr;
    m_animationInterval = 1.0 / 60.0;
    m_frameCount = 0;
    m_clearColor = Color4B{0, 0, 0, 255};
    m_animating = true;
    m_ending = false;
}

}  // namespace eng
