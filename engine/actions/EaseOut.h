/*
 * Supplies only the curve, through ease, while the wrapped action is inherited state; a rate of 1
 * leaves time unchanged.
 */
#pragma once
// Fast start, slow end: 1 - (1 - t)^rate.

#include "engine/actions/ActionEase.h"

namespace eng {

class EaseOut : public ActionEase {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);
    bool init(FiniteTimeAction* action, float rate);
    double ease(double t) const override;
    EaseOut* clone() const override;

private:
    double m_rate = 2;
};

}  // namespace eng
