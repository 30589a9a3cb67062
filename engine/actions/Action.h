#pragma once
// Something that happens to a node over time. Actions are run by the ActionManager, normally
// through Node::runAction; an action runs on one node at a time (clone() it to run the same
// thing on several nodes).
//
// Timing: an action started during a frame is first advanced by the next frame's dt, and it
// finishes on the frame where its duration is reached (see kTimeEpsilon).

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Elapsed times within this much of a duration count as having reached it, so that float frame
// times summed in double (30 x 1/60 s) end exactly on the expected frame.
inline constexpr double kTimeEpsilon = 1e-5;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // The node being acted on, or nullptr when the action is not running.
    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    virtual bool isDone() const = 0;
    // Binds the action to `target` and takes its start values from it.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Called when the action finishes or is removed; unbinds the target.
    virtual void stop() { m_target = nullptr; }
    // Advances by one frame's time.
    virtual void step(float dt) = 0;
    // Sets the state at normalised time t (0..1). Empty for actions without a state.
    virtual void update(float t) { (void)t; }
    // A fresh, not running copy (autoreleased).
    virtual Action* clone() const = 0;

protected:
    Action() = default;
    bool init() { return true; }

    Node* m_target = nullptr;
    int m_tag = kInvalidTag;
};

}  // namespace eng
