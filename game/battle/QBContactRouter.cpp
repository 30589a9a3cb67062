/*
 * Looks up the handlers for a contact by its two categories in a flat table filled in both orders,
 * so dispatch needs one lookup and then swaps the nodes if the slot says so.
 */
#include "game/battle/QBContactRouter.h"

void QBContactRouter::route(Category a, Category b, Handler onBegin, Handler onEnd) {
    if (a >= kCategorySlots || b >= kCategorySlots) {
        return;
    }
    Slot& forward = m_table[slotIndex(a, b)];
    // Registering a pair again, in either order, reuses its index, so both slots keep sharing one
    // route.
    if (forward.route < 0) {
        forward.route = static_cast<int>(m_routes.size());
        m_routes.push_back({});
    }
    m_routes[forward.route] = {std::move(onBegin), std::move(onEnd)};
    forward.swapped = false;
    // For a pair of equal categories both orders are the same slot, and this write would mark it
    // swapped.
    if (a != b) {
        m_table[slotIndex(b, a)] = {forward.route, true};
    }
}

void QBContactRouter::beginContact(b2Contact* contact) const {
    dispatch(contact, false);
}

void QBContactRouter::endContact(b2Contact* contact) const {
    dispatch(contact, true);
}

void QBContactRouter::dispatch(b2Contact* contact, bool ending) const {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const size_t ca = QBLevelWorld::categoryOf(fa);
    const size_t cb = QBLevelWorld::categoryOf(fb);
    if (ca >= kCategorySlots || cb >= kCategorySlots) {
        return;
    }
    const Slot& slot = m_table[slotIndex(ca, cb)];
    if (slot.route < 0) {
        return;
    }
    const Handler& handler = handlerOf(m_routes[slot.route], ending);
    if (!handler) {
        return;
    }
    eng::Node* na = QBLevelWorld::nodeOf(fa->GetBody());
    eng::Node* nb = QBLevelWorld::nodeOf(fb->GetBody());
    if (slot.swapped) {
        handler(nb, na);
    } else {
        handler(na, nb);
    }
}
