#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_elements[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_elements[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->target()) {
        log("ActionManager: an action already running on a node cannot run again; clone() it");
        return;
    }
    Element* element = find(target);
    if (!element) {
        m_index.emplace(target, m_elements.size());
        element = &m_elements.emplace_back();
        element->target = target;
    }
    element->paused = paused;
    element->actions.push_back({RefPtr<Action>(action), m_updating ? m_tickSerial : 0});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element& element, size_t index) {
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
    Element* element = find(action->target());
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].action.get() == action) {
            removeSlot(*element, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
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
    // Dead elements are swept at the next update, so removing many targets stays linear.
    element.dead = true;
    m_index.erase(element.target);
    m_needsCompact = true;
    std::vector<Slot> actions;
    actions.swap(element.actions);
    for (Slot& slot : actions) {
        if (slot.action) {
            slot.action->stop();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* element = find(target)) {
        killElement(*element);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = find(target)) {
        for (const Slot& slot : element->actions) {
            if (slot.action && slot.action->tag() == tag) {
                return slot.action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) {
        return 0;
    }
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const Slot& slot) { return bool(slot.action); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    if (m_updating) {
        return;
    }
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
    RefPtr<Node> keepTarget(element.target);
    for (size_t i = 0; i < element.actions.size(); ++i) {
        if (element.dead || element.paused) {
            return;  // a callback stopped or paused the whole target
        }
        if (!element.actions[i].action || element.actions[i].addedInTick == m_tickSerial) {
            continue;
        }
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
        std::erase_if(element.actions, [](const Slot& slot) { return !slot.action; });
        if (element.actions.empty()) {
            element.dead = true;
        }
    }
    std::erase_if(m_elements, [](const Element& e) { return e.dead; });
    m_index.clear();
    for (size_t i = 0; i < m_elements.size(); ++i) {
        m_index.emplace(m_elements[i].target, i);
    }
}

void ActionManager::clear() {
    std::deque<Element> elements;
    elements.swap(m_elements);
    m_index.clear();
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
