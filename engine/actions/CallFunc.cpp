/*
 * Holds a callable and runs it from execute; an empty one is skipped, as calling an empty
 * std::function would throw.
 */
#include "engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    return create(m_function);
}

void CallFunc::execute() {
    if (m_function) {
        m_function();
    }
}

}  // namespace eng
