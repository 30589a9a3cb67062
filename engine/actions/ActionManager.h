#pragma once
// Runs the actions of every node, per target, in the order targets first got an action and,
// per target, in the order the actions were run. Targets can be paused and resumed. Actions
// finish and are removed in the frame their time is reached, so the count of running actions
// is right at every moment. Adding or removing actions (or destroying nodes) from inside an
// action's callback is safe; actions added during update() are first stepped next frame.
//
// The manager does not keep its targets alive: a node removes its actions when it dies.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/TargetTable.h"

namespace eng {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

    // Drops every action of every target (between tests).
    void clear();

private:
    struct Slot {
        RefPtr<Action> action;
        uint64_t addedInTick = 0;
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Slot> actions;
        bool paused = false;
        bool dead = false;
    };

    void removeSlot(Element& element, size_t index);
    void killElement(Element& element);
    void stepElement(Element& element, float dt);
    void compact();

    TargetTable<Node, Element> m_elements;
    uint64_t m_tickSerial = 1;
    bool m_updating = false;
    bool m_needsCompact = false;
};

}  // namespace eng
