#pragma once
// A finite action that happens at once: it runs once per start, on its first step (never inside
// runAction itself).

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_fired; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void advanceTo(double time) override;

protected:
    // What the action does; called once per start.
    virtual void execute() = 0;

private:
    void fireOnce();

    bool m_fired = false;
};

}  // namespace eng
