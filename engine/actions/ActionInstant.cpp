/*
 * Funnels step, update and advanceTo into one guarded call, so execute() runs once per start
 * whichever of them the caller uses.
 */
#include "engine/actions/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_fired = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    fireOnce();
}

void ActionInstant::update(float t) {
    (void)t;
    fireOnce();
}

void ActionInstant::advanceTo(double time) {
    (void)time;
    fireOnce();
}

void ActionInstant::fireOnce() {
    if (!m_fired) {
        // Set before execute(), so a callback that drives this action again does not fire it
        // twice.
        m_fired = true;
        execute();
    }
}

}  // namespace eng
