/*
 * Keeps a callable and hands it the action's current target at run time, so clones can serve
 * different nodes; an empty callable is skipped.
 */
#include "engine/actions/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return makeAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    m_function = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return create(m_function);
}

void CallFuncN::execute() {
    if (m_function) {
        m_function(m_target);
    }
}

}  // namespace eng
