#pragma once
// Routes touch events to handlers. A new touch is offered first to the one-by-one (targeted)
// handlers, by priority (lower first) and then topmost first (drawn last = first asked); each
// one that claims it gets its moves and end, and a claim by a swallowing handler ends the
// search. Touches nobody swallowed go, phase by phase, to the all-at-once (standard) handlers,
// topmost first.
//
// A handler takes part only while its node is running and visible together with all its
// ancestors; pausing a node does not stop its touches. Handlers may add or remove handlers,
// nodes or whole scenes from inside a callback.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/input/StandardTouchDelegate.h"
#include "engine/input/TargetedTouchDelegate.h"
#include "engine/input/Touch.h"

namespace eng {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    // `node` is the node the handler lives in: it decides drawing order and eligibility and is
    // kept alive while its handler is being called.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, Node* node, int priority,
                             bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, Node* node, int priority = 0);
    // Either kind; a removed handler gets nothing more, not even for touches it claimed.
    void removeDelegate(const void* delegate);
    bool hasDelegate(const void* delegate) const;

    // `root` is the running scene (for drawing order); nullptr drops the touch.
    void handleTouch(TouchPhase phase, int touchId, Vec2 location, Node* root);
    // Several touches of one phase arriving together.
    struct TouchEvent {
        int id = 0;
        Vec2 location;
    };
    void handleTouches(TouchPhase phase, const std::vector<TouchEvent>& touches, Node* root);

    // Ends every touch in progress with Cancelled (e.g. on scene replacement, background).
    void cancelAllTouches(Node* root);
    size_t activeTouchCount() const { return m_touches.size(); }

    // Forgets every handler and touch (between tests).
    void clear();

private:
    struct Handler {
        uint64_t id = 0;
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        Node* node = nullptr;
        int priority = 0;
        bool swallows = false;
        size_t drawOrder = 0;  // filled in before each dispatch
    };
    struct ActiveTouch {
        std::unique_ptr<Touch> touch;
        std::vector<uint64_t> claimedBy;  // targeted handler ids
        bool swallowed = false;
    };

    const Handler* findHandler(uint64_t id) const;
    // Adds `handler` (its kind already filled in) unless `delegate` is null or registered.
    void addHandler(Handler handler, const void* delegate, Node* node, int priority);
    bool eligible(const Handler& handler) const;
    std::vector<Handler> orderedHandlers(bool targeted, Node* root) const;
    void dispatchTargeted(TouchPhase phase, const std::vector<Touch*>& touches);
    void dispatchStandard(TouchPhase phase, const std::vector<Touch*>& touches, Node* root);

    std::vector<Handler> m_handlers;
    std::unordered_map<int, ActiveTouch> m_touches;
    uint64_t m_nextId = 1;
};

}  // namespace eng
