/*
 * Keeps the registered handlers and the touches in progress, and carries touch events from one to
 * the other. A beginning touch is offered to the list from orderedHandlers, and the ids of its
 * claimers are stored in m_touches. Later phases go to those ids, and then through
 * dispatchStandard to the standard handlers unless the touch was swallowed. Callbacks can change
 * m_handlers, so the loops run over copies and look each handler up again by id before calling it.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, Node* node, int priority,
                                          bool swallowsTouches) {
    Handler handler;
    handler.targeted = delegate;
    handler.swallows = swallowsTouches;
    addHandler(handler, delegate, node, priority);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, Node* node,
                                          int priority) {
    Handler handler;
    handler.standard = delegate;
    addHandler(handler, delegate, node, priority);
}

// Ids count up and are not reused, so a claim by a removed handler cannot pass to one registered
// later, even for the same delegate. The node is kept as a bare pointer, so the handler has to be
// removed before its node is destroyed.
void TouchDispatcher::addHandler(Handler handler, const void* delegate, Node* node, int priority) {
    if (!delegate || !node || hasDelegate(delegate)) {
        return;
    }
    handler.id = m_nextId++;
    handler.node = node;
    handler.priority = priority;
    m_handlers.push_back(handler);
}

// Matching is by address, so the argument must be the same TargetedTouchDelegate or
// StandardTouchDelegate pointer that was registered. With multiple inheritance a pointer to the
// whole object can hold a different address.
void TouchDispatcher::removeDelegate(const void* delegate) {
    std::erase_if(m_handlers, [delegate](const Handler& h) {
        return static_cast<const void*>(h.targeted) == delegate ||
               static_cast<const void*>(h.standard) == delegate;
    });
}

bool TouchDispatcher::hasDelegate(const void* delegate) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(), [delegate](const Handler& h) {
        return static_cast<const void*>(h.targeted) == delegate ||
               static_cast<const void*>(h.standard) == delegate;
    });
}

// The result points into m_handlers and holds only until a handler is added or removed, so it must
// not be used after a callback.
const TouchDispatcher::Handler* TouchDispatcher::findHandler(uint64_t id) const {
    for (const Handler& handler : m_handlers) {
        if (handler.id == id) {
            return &handler;
        }
    }
    return nullptr;
}

bool TouchDispatcher::eligible(const Handler& handler) const {
    return handler.node->isRunning() && handler.node->isVisibleInTree();
}

// Collects the eligible handlers of one kind and sorts them into asking order. Handlers with
// priorities -1, 0 and 0 at draw orders 1, 2 and 3 are asked in the order 1, 3, 2.
std::vector<TouchDispatcher::Handler> TouchDispatcher::orderedHandlers(bool targeted,
                                                                       Node* root) const {
    std::vector<Handler> result;
    if (!root) {
        return result;
    }
    std::unordered_map<const Node*, size_t> order;
    for (const Handler& handler : m_handlers) {
        if ((handler.targeted != nullptr) == targeted && eligible(handler)) {
            result.push_back(handler);
            order.emplace(handler.node, 0);
        }
    }
    if (result.empty()) {
        return result;
    }
    // Eligible handlers are visible with their ancestors, so the visible walk reaches them all.
    size_t counter = 0;
    root->forEachVisibleInDrawingOrder([&](const Node* node) {
        if (auto it = order.find(node); it != order.end()) {
            // Only nodes with a handler in the list are counted, starting from 1, which leaves 0
            // to mean that the walk did not reach the node.
            it->second = ++counter;
        }
    });
    for (Handler& handler : result) {
        handler.drawOrder = order[handler.node];
    }
    // Not in this tree (order 0): not on screen, so not asked.
    std::erase_if(result, [](const Handler& h) { return h.drawOrder == 0; });
    // Handlers on the same node share a draw order; at equal priority the stable sort keeps them
    // in order of registration.
    std::stable_sort(result.begin(), result.end(), [](const Handler& a, const Handler& b) {
        if (a.priority != b.priority) {
            return a.priority < b.priority;
        }
        return a.drawOrder > b.drawOrder;  // drawn last = on top = asked first
    });
    return result;
}

void TouchDispatcher::handleTouch(TouchPhase phase, int touchId, Vec2 location, Node* root) {
    handleTouches(phase, {{touchId, location}}, root);
}

void TouchDispatcher::handleTouches(TouchPhase phase, const std::vector<TouchEvent>& events,
                                    Node* root) {
    // A callback may replace the scene, and root is used again after callbacks have run.
    RefPtr<Node> keepRoot(root);
    std::vector<Touch*> touches;
    if (phase == TouchPhase::Began) {
        for (const TouchEvent& event : events) {
            if (m_touches.count(event.id)) {
                // A touch id that never ended: end it before reusing the id.
                handleTouches(TouchPhase::Cancelled, {event}, root);
            }
        }
        // Taken once for the whole batch, so a handler added by a callback is not offered these
        // touches.
        const std::vector<Handler> targeted = orderedHandlers(true, root);
        for (const TouchEvent& event : events) {
            ActiveTouch& active = m_touches[event.id];
            active.touch = std::make_unique<Touch>(event.id, event.location);
            Touch* touch = active.touch.get();
            for (const Handler& candidate : targeted) {
                const Handler* handler = findHandler(candidate.id);
                if (!handler || !eligible(*handler)) {
                    continue;  // removed or hidden by an earlier handler
                }
                RefPtr<Node> keepNode(handler->node);
                // Copied before the call, because the callback may change m_handlers and make the
                // handler pointer invalid.
                const bool swallows = handler->swallows;
                const uint64_t id = handler->id;
                const bool claimed = handler->targeted->onTouchBegan(touch);
                auto it = m_touches.find(event.id);
                if (it == m_touches.end()) {
                    break;  // the handler cancelled every touch
                }
                if (claimed) {
                    // A claim without swallowing lets the search go on, so one touch can have
                    // several claimers.
                    it->second.claimedBy.push_back(id);
                    if (swallows) {
                        it->second.swallowed = true;
                        break;
                    }
                }
            }
            auto it = m_touches.find(event.id);
            // A touch that was claimed but not swallowed goes to the standard handlers as well.
            if (it != m_touches.end() && !it->second.swallowed) {
                touches.push_back(it->second.touch.get());
            }
        }
        dispatchStandard(phase, touches, root);
        return;
    }

    // Moves and ends go to the touch's claimers, and to the layers unless it was swallowed.
    std::vector<std::unique_ptr<Touch>> ended;  // kept alive until every handler had them
    std::vector<Touch*> unswallowed;
    for (const TouchEvent& event : events) {
        auto it = m_touches.find(event.id);
        if (it == m_touches.end()) {
            continue;
        }
        Touch* touch = it->second.touch.get();
        // An end at the current location leaves the last delta alone: after a move from (0, 0) to
        // (5, 0), ending at (5, 0) keeps (5, 0), while ending at (8, 0) gives (3, 0). A move
        // always updates, so a repeated location gives a delta of zero.
        if (phase == TouchPhase::Moved || !(touch->location() == event.location)) {
            touch->moveTo(event.location);
        }
        const std::vector<uint64_t> claimers = it->second.claimedBy;
        const bool swallowed = it->second.swallowed;
        // A finished touch leaves m_touches before its handlers run, so a callback that cancels
        // all touches does not finish it twice. Moving the unique_ptr leaves the Touch at its
        // address, so the touch pointer stays valid.
        if (phase != TouchPhase::Moved) {
            ended.push_back(std::move(it->second.touch));
            m_touches.erase(it);
        }
        for (uint64_t id : claimers) {
            // Eligibility is not tested for claimers, so one whose node was hidden during the
            // touch still gets its moves and end.
            const Handler* handler = findHandler(id);
            if (!handler) {
                continue;
            }
            RefPtr<Node> keepNode(handler->node);
            switch (phase) {
                case TouchPhase::Moved:
                    handler->targeted->onTouchMoved(touch);
                    break;
                case TouchPhase::Ended:
                    handler->targeted->onTouchEnded(touch);
                    break;
                // Only Cancelled comes here, since Began returned above.
                default:
                    handler->targeted->onTouchCancelled(touch);
                    break;
            }
        }
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
    }
    dispatchStandard(phase, unswallowed, root);
}

void TouchDispatcher::dispatchStandard(TouchPhase phase, const std::vector<Touch*>& touches,
                                       Node* root) {
    if (touches.empty()) {
        return;
    }
    // The list is built anew for each phase and nothing records who saw the start, so a standard
    // handler whose node appears during a touch can get moves without a beginning.
    for (const Handler& candidate : orderedHandlers(false, root)) {
        const Handler* handler = findHandler(candidate.id);
        if (!handler || !eligible(*handler)) {
            continue;
        }
        RefPtr<Node> keepNode(handler->node);
        StandardTouchDelegate* delegate = handler->standard;
        switch (phase) {
            case TouchPhase::Began:
                delegate->onTouchesBegan(touches);
                break;
            case TouchPhase::Moved:
                delegate->onTouchesMoved(touches);
                break;
            case TouchPhase::Ended:
                delegate->onTouchesEnded(touches);
                break;
            case TouchPhase::Cancelled:
                delegate->onTouchesCancelled(touches);
                break;
        }
    }
}

// The events are gathered first because handleTouches erases from m_touches. Each carries the
// touch's last location, so its delta stays as it was. With a null root the claimers are still
// told, but no standard handler is.
void TouchDispatcher::cancelAllTouches(Node* root) {
    std::vector<TouchEvent> events;
    for (const auto& [id, active] : m_touches) {
        events.push_back({id, active.touch->location()});
    }
    // Lowest id first, so the order does not depend on the hash map.
    std::sort(events.begin(), events.end(),
              [](const TouchEvent& a, const TouchEvent& b) { return a.id < b.id; });
    if (!events.empty()) {
        handleTouches(TouchPhase::Cancelled, events, root);
    }
}

// Handlers get no Cancelled for the touches dropped here. m_nextId goes on counting, so old ids
// stay unused.
void TouchDispatcher::clear() {
    m_handlers.clear();
    m_touches.clear();
}

}  // namespace eng
