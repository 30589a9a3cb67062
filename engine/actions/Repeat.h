#pragma once
// Runs a finite action a given number of times back to back.

#include "engine/actions/ActionInterval.h"
#include "engine/actions/SerialRunner.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* innerAction() const { return m_inner; }
    unsigned times() const { return m_times; }

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 0;
    SerialRunner m_runner;
};

}  // namespace eng
