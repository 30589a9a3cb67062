#pragma once
// A finite action that takes time: keeps its elapsed time and ends exactly on its duration.

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    double elapsed() const { return m_elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool initWithDuration(double seconds);

    double m_elapsed = 0;
};

}  // namespace eng
