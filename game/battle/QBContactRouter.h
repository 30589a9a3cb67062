#pragma once
// Routes the world's contacts to what each pair of categories means: one table from the two
// fixtures' categories to a handler for the beginning and one for the end of the contact.
//
// A route for (a, b) also serves the pair found as (b, a): the handler always gets the node of
// the a fixture first. Nodes are the bodies' user data, so a wall or the base arrives as null.
// A pair without a route, or a contact end without an end handler, is ignored. Handlers run
// inside the world's step: they may queue things, never destroy bodies.

#include <box2d/box2d.h>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "game/battle/QBLevelWorld.h"

namespace eng {
class Node;
}

class QBContactRouter {
public:
    using Category = QBLevelWorld::Category;
    using Handler = std::function<void(eng::Node* first, eng::Node* second)>;

    // Replaces any route of the same pair. Categories must be below kCategorySlots.
    void route(Category a, Category b, Handler onBegin, Handler onEnd = {});

    void beginContact(b2Contact* contact) const;
    void endContact(b2Contact* contact) const;

    // Category values the table has room for (every category, TurretRange's 22 included).
    static constexpr size_t kCategorySlots = 32;

private:
    struct Route {
        Handler onBegin;
        Handler onEnd;
    };
    // Where a pair of categories, in the order the contact gives them, is routed.
    struct Slot {
        int route = -1;        // index in m_routes; -1: no route
        bool swapped = false;  // the contact gives the route's pair in reverse order
    };

    static const Handler& handlerOf(const Route& route, bool ending) {
        return ending ? route.onEnd : route.onBegin;
    }
    void dispatch(b2Contact* contact, bool ending) const;
    static size_t slotIndex(size_t a, size_t b) { return a * kCategorySlots + b; }

    std::vector<Route> m_routes;
    std::array<Slot, kCategorySlots * kCategorySlots> m_table{};
};
