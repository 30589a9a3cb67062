/*
 * Keeps one element per target, holding slots of running actions, and steps them once per update.
 * While an update runs, a removal empties a slot or kills an element and leaves the erasing to
 * compact(), so the loop indices stay valid when a callback adds, removes or pauses. Wherever an
 * action is ended, it leaves the table before its stop() is called, so code reached from stop() no
 * longer finds it there.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->target()) {
        log("ActionManager: an action already running on a node cannot run again; clone() it");
        return;
    }
    Element* element = m_elements.find(target);
    if (!element) {
        element = &m_elements.add(target);
    }
    // The flag belongs to the whole target: adding an action with paused false also resumes the
    // ones already there.
    element->paused = paused;
    // An action added during update 5 is stamped 5, skipped by that update and stepped in update
    // 6. The 0 used outside an update matches no tick, since the serial starts at 1 and is raised
    // before use.
    element->actions.push_back({RefPtr<Action>(action), m_updating ? m_tickSerial : 0});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element& element, size_t index) {
    // Moving the reference out empties the slot and keeps the action alive through the erase and
    // the stop() call below.
    RefPtr<Action> action = std::move(element.actions[index].action);
    if (m_updating) {
        // Slots keep their places during an update so the loop's indices stay valid.
        m_needsCompact = true;
    } else {
        element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (action) {
        action->stop();
    }
    if (!m_updating && element.actions.empty()) {
        killElement(element);
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->target()) {
        return;
    }
    Element* element = m_elements.find(action->target());
    if (!element) {
        return;
    }
    // An action wrapped in another, such as the inner one of an ActionEase, has a target but no
    // slot of its own, so the loop finds nothing and leaves it running.
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].action.get() == action) {
            removeSlot(*element, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = m_elements.find(target);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        const Action* action = element->actions[i].action.get();
        if (action && action->tag() == tag) {
            removeSlot(*element, i);
            return;
        }
    }
}

void ActionManager::killElement(Element& element) {
    m_elements.kill(element);
    m_needsCompact = true;
    std::vector<Slot> actions;
    // The list is emptied before any stop() runs, so a callback that looks up this target's
    // actions does not walk a vector being torn down.
    actions.swap(element.actions);
    for (Slot& slot : actions) {
        if (slot.action) {
            slot.action->stop();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* element = m_elements.find(target)) {
        killElement(*element);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = m_elements.find(target)) {
        for (const Slot& slot : element->actions) {
            if (slot.action && slot.action->tag() == tag) {
                return slot.action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = m_elements.find(target);
    if (!element) {
        return 0;
    }
    // Emptied slots linger until compact(), so they are left out here to keep the count right in
    // the middle of an update.
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const Slot& slot) { return bool(slot.action); }));
}

void ActionManager::pauseTarget(Node* target) {
    m_elements.setPaused(target, true);
}

void ActionManager::resumeTarget(Node* target) {
    m_elements.setPaused(target, false);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return m_elements.isPaused(target);
}

void ActionManager::update(float dt) {
    if (m_updating) {
        return;
    }
    // Killing an element between updates leaves the flag set, and the leftovers are cleared before
    // the loop starts.
    if (m_needsCompact) {
        compact();
    }
    ++m_tickSerial;
    m_updating = true;
    // Elements appended during the loop are left for the next update.
    const size_t count = m_elements.size();
    for (size_t i = 0; i < count; ++i) {
        Element& element = m_elements[i];
        if (!element.dead && !element.paused) {
            stepElement(element, dt);
        }
    }
    m_updating = false;
    if (m_needsCompact) {
        compact();
    }
}

void ActionManager::stepElement(Element& element, float dt) {
    // A callback may drop the last outside reference to the node, so this one holds it until its
    // actions have been stepped.
    RefPtr<Node> keepTarget(element.target);
    // The size is read again on each pass because callbacks can append slots or empty the whole
    // list.
    for (size_t i = 0; i < element.actions.size(); ++i) {
        if (element.dead || element.paused) {
            return;  // a callback stopped or paused the whole target
        }
        if (!element.actions[i].action || element.actions[i].addedInTick == m_tickSerial) {
            continue;
        }
        // The local reference outlives a callback that clears the slot. The slot is indexed afresh
        // after step(), as an added action may have reallocated the vector.
        RefPtr<Action> action = element.actions[i].action;
        action->step(dt);
        // A callback may have stopped this action (its slot is then empty) or everything.
        if (!element.dead && element.actions[i].action == action && action->isDone()) {
            element.actions[i].action.reset();
            m_needsCompact = true;
            action->stop();
        }
    }
}

void ActionManager::compact() {
    m_needsCompact = false;
    for (Element& element : m_elements) {
        // Erasing shifts the slots, which is why update() calls this outside its loop.
        std::erase_if(element.actions, [](const Slot& slot) { return !slot.action; });
        if (element.actions.empty()) {
            element.dead = true;
        }
    }
    m_elements.sweep();
}

void ActionManager::clear() {
    // The elements are taken out first, so stop() callbacks meet an empty table instead of one
    // being iterated.
    std::deque<Element> elements = m_elements.takeAll();
    m_needsCompact = false;
    for (Element& element : elements) {
        for (Slot& slot : element.actions) {
            if (slot.action) {
                slot.action->stop();
            }
        }
    }
}

}  // namespace eng
