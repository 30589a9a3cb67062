#pragma once
// Runs the frame: events, touches, updates and actions, scene changes, the autorelease pool,
// drawing. One instance for the program (instance()); purge() puts it back to its first state.
//
// Scene changes: replaceScene() takes effect at the end of the current frame's tick (after
// touches, updates and actions, before the pool drains and the frame is drawn), or at the end
// of the next tick when called between frames. The old scene then leaves (onExit), is cleaned
// up (its actions and timers stop) and released; the new one enters. Nothing is torn down
// under a running callback.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scheduler.h"

namespace eng {

class Scene;

enum class LifecycleEvent { Background, Foreground, Quit };

class Director {
public:
    using LifecycleHandler = std::function<void(LifecycleEvent)>;

    static Director& instance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The installed backend's (Platform::backend()) visible size in points; (0, 0) without one.
    Size visibleSize() const;

    // Starts the first scene at once; with a scene already running it is a replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return m_running; }
    // The scene waiting to take over at the end of the tick, if any.
    Scene* pendingScene() const { return m_pending; }

    // Seconds per frame the platform loop aims for (1/60 by default).
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double animationInterval() const { return m_animationInterval; }
    // While stopped, mainLoop only watches for application events (Foreground, Quit).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // One frame: poll events and dispatch touches, tick(dt), drain the autorelease pool, build
    // the draw list and present it.
    void mainLoop(float dt);
    // mainLoop in two halves, for a loop that runs several ticks between drawings: advance()
    // polls events and, unless stopped, ticks and drains the pool (true when it ticked);
    // drawFrame() builds the draw list and presents it (nothing while stopped).
    bool advance(float dt);
    void drawFrame();
    // The pieces of a frame, for tools and tests.
    void dispatchEvents();
    void dispatchEvent(const InputEvent& event);
    void tick(float dt);
    void buildDrawList(DrawList& list);
    const DrawList& drawList() const { return m_drawList; }
    // Ticks so far.
    uint64_t frameCount() const { return m_frameCount; }

    // Asks the program to quit; the platform loop watches isEnding().
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    void setClearColor(Color4B color) { m_clearColor = color; }
    Color4B clearColor() const { return m_clearColor; }

    // Receives Background, Foreground and Quit from the backend. The director itself pauses
    // nothing: the application decides (normally by stopping and starting the animation).
    void setLifecycleHandler(LifecycleHandler handler) { m_lifecycle = std::move(handler); }
    // Receives KeyPressed events; without a handler keys do nothing.
    using KeyHandler = std::function<void(Key)>;
    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    // Where dispatchEvents() takes its events; unset, the backend's pollEvents. A loop that
    // hands events out tick by tick installs its own.
    using EventSource = std::function<void(std::vector<InputEvent>&)>;
    void setEventSource(EventSource source) { m_eventSource = std::move(source); }
    const EventSource& eventSource() const { return m_eventSource; }
    // Told of every event as it is dispatched, whether polled or handed in by dispatchEvent()
    // (a recorder of the run).
    using EventObserver = std::function<void(const InputEvent&)>;
    void setEventObserver(EventObserver observer) { m_eventObserver = std::move(observer); }

    Scheduler& scheduler() { return m_scheduler; }
    ActionManager& actionManager() { return m_actionManager; }
    TouchDispatcher& touchDispatcher() { return m_touchDispatcher; }

    // Ends the running and pending scenes, forgets every timer, action, touch handler and hook,
    // and drains the autorelease pool: the state of a fresh program. The backend stays
    // installed, so that textures released afterwards still reach it.
    void purge();

private:
    Director() = default;
    void applyPendingScene();
    void dispatchTouchRun(InputEvent::Kind kind,
                          const std::vector<TouchDispatcher::TouchEvent>& run);

    RefPtr<Scene> m_running;
    RefPtr<Scene> m_pending;
    Scheduler m_scheduler;
    ActionManager m_actionManager;
    TouchDispatcher m_touchDispatcher;
    DrawList m_drawList;
    std::vector<InputEvent> m_events;
    LifecycleHandler m_lifecycle;
    EventSource m_eventSource;
    EventObserver m_eventObserver;
    KeyHandler m_keyHandler;
    double m_animationInterval = 1.0 / 60.0;
    uint64_t m_frameCount = 0;
    Color4B m_clearColor{0, 0, 0, 255};
    bool m_animating = true;
    bool m_ending = false;
};

}  // namespace eng
