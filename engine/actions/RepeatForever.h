#pragma once
// Runs a finite action again and again until stopped; never done. Time carries over from one
// round to the next, so a 1 s round at 60 fps always restarts on every 60th frame.

#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/actions/SerialRunner.h"

namespace eng {

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;

    FiniteTimeAction* innerAction() const { return m_inner; }

private:
    RefPtr<FiniteTimeAction> m_inner;
    double m_elapsed = 0;
    SerialRunner m_runner;
};

}  // namespace eng
