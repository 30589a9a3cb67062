#pragma once
// Base of the easing wrappers: runs an inner finite action on a curved clock. The curve maps
// 0 to 0 and 1 to 1 exactly, so the inner action hits its end values exactly.

#include "engine/actions/ActionInterval.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override;

    FiniteTimeAction* innerAction() const { return m_inner; }
    // The eased time for linear time t in 0..1.
    virtual double ease(double t) const = 0;

protected:
    bool initWithAction(FiniteTimeAction* action);

    RefPtr<FiniteTimeAction> m_inner;
};

}  // namespace eng
