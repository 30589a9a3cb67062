/*
 * Detaches the target from its parent when executed; without a target it does nothing.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create() {
    return makeAutoreleased<RemoveSelf>();
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

void RemoveSelf::execute() {
    if (m_target) {
        m_target->removeFromParent(true);
    }
}

}  // namespace eng
