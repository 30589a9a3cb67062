// What meets what in the battle's world, and where the router sends each meeting: boxes of
// each category laid over one another in a bare QBLevelWorld, stepped once.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/battle/QBContactRouter.h"
#include "game/battle/QBLevelWorld.h"

namespace battle_test {
namespace {

using W = QBLevelWorld;

// Walls, the base and turret ranges stand still in the game; ships and projectiles move.
b2BodyType bodyTypeOf(W::Category c) {
    return c == W::Enemy || c == W::Projectile ? b2_dynamicBody : b2_staticBody;
}

const char* nameOf(W::Category c) {
    switch (c) {
        case W::Projectile:
            return "Projectile";
        case W::Wall:
            return "Wall";
        case W::Enemy:
            return "Enemy";
        case W::Base:
            return "Base";
        case W::TurretRange:
            return "TurretRange";
    }
    return "?";
}

// Forwards to a router, as the level's listener does, and counts every contact it is told of.
class CountingListener : public b2ContactListener {
public:
    explicit CountingListener(const QBContactRouter* router = nullptr) : m_router(router) {}
    void BeginContact(b2Contact* contact) override {
        ++begun;
        if (m_router) {
            m_router->beginContact(contact);
        }
    }
    void EndContact(b2Contact* contact) override {
        ++ended;
        if (m_router) {
            m_router->endContact(contact);
        }
    }
    int begun = 0;
    int ended = 0;

private:
    const QBContactRouter* m_router;
};

// Two boxes of the given categories on the same spot, `first` made first (so the world hands
// it over as the contact's fixture A).
struct Overlap {
    Overlap(W::Category first, W::Category second, b2ContactListener* listener) : world(listener) {
        nodes[0]->setTag(1);
        nodes[1]->setTag(2);
        bodies[0] = world.createBox(bodyTypeOf(first), {100, 100}, {10, 10}, first, nodes[0]);
        bodies[1] = world.createBox(bodyTypeOf(second), {100, 100}, {10, 10}, second, nodes[1]);
    }
    // The nodes are autoreleased, and no frame drains the pool here.
    ~Overlap() { eng::AutoreleasePool::instance().drain(); }
    // One step: the world finds the new pair and reports the touch.
    void touch() { world.step(1 / 60.f); }
    // Takes the second box far away, ending its contact.
    void separate() {
        bodies[1]->SetTransform({50, 50}, 0);
        world.step(1 / 60.f);
    }

    W world;
    eng::RefPtr<eng::Node> nodes[2] = {eng::Node::create(), eng::Node::create()};
    b2Body* bodies[2] = {};
};

TEST(WorldContacts, ShipsPassThroughEachOtherButMeetEverythingThatActsOnThem) {
    struct Case {
        W::Category a, b;
        bool meet;
    };
    const Case cases[] = {
        {W::Enemy, W::Enemy, false},
        {W::Enemy, W::Projectile, true},
        {W::Enemy, W::Wall, true},
        {W::Enemy, W::Base, true},
        {W::Enemy, W::TurretRange, true},
        {W::Projectile, W::Wall, true},
        {W::Projectile, W::Projectile, false},  // mines lie in heaps
        {W::Projectile, W::Base, false},
        {W::Projectile, W::TurretRange, false},
    };
    for (const Case& c : cases) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(nameOf(c.a)) + " + " + nameOf(c.b) +
                         (reversed ? ", second made first" : ""));
            CountingListener listener;
            Overlap overlap(reversed ? c.b : c.a, reversed ? c.a : c.b, &listener);
            overlap.touch();
            EXPECT_EQ(listener.begun, c.meet ? 1 : 0);
        }
    }
}

// Which handler ran, with the tags of the nodes it was given, in order.
struct Call {
    std::string handler;
    int first, second;
    bool operator==(const Call&) const = default;
};

void PrintTo(const Call& c, std::ostream* os) {
    *os << c.handler << "(" << c.first << ", " << c.second << ")";
}

class ContactRouterTest : public ::testing::Test {
protected:
    ContactRouterTest() {
        router.route(W::Projectile, W::Enemy, record("hit"));
        router.route(W::Enemy, W::TurretRange, record("enters"), record("leaves"));
    }
    QBContactRouter::Handler record(std::string name) {
        return [this, name](eng::Node* first, eng::Node* second) {
            calls.push_back({name, first ? first->tag() : 0, second ? second->tag() : 0});
        };
    }

    QBContactRouter router;
    std::vector<Call> calls;
};

TEST_F(ContactRouterTest, HandsThePairOverInTheRoutesOrderWhicheverWayTheWorldGivesIt) {
    struct Case {
        W::Category first, second;  // in the order made
        std::vector<Call> begin, end;
    };
    const Case cases[] = {
        {W::Projectile, W::Enemy, {{"hit", 1, 2}}, {}},
        {W::Enemy, W::Projectile, {{"hit", 2, 1}}, {}},
        {W::Enemy, W::TurretRange, {{"enters", 1, 2}}, {{"leaves", 1, 2}}},
        {W::TurretRange, W::Enemy, {{"enters", 2, 1}}, {{"leaves", 2, 1}}},
        {W::Enemy, W::Wall, {}, {}},  // no route: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.first)) + " then " + nameOf(c.second));
        calls.clear();
        CountingListener listener(&router);
        Overlap overlap(c.first, c.second, &listener);
        overlap.touch();
        ASSERT_EQ(listener.begun, 1);
        EXPECT_EQ(calls, c.begin);

        calls.clear();
        overlap.separate();
        ASSERT_EQ(listener.ended, 1);
        EXPECT_EQ(calls, c.end);
    }
}

TEST_F(ContactRouterTest, ARouteGivenAgainReplacesTheFirst) {
    router.route(W::Enemy, W::Projectile, record("again"));
    CountingListener listener(&router);
    Overlap overlap(W::Projectile, W::Enemy, &listener);
    overlap.touch();
    EXPECT_EQ(calls, (std::vector<Call>{{"again", 2, 1}}));
}

}  // namespace
}  // namespace battle_test
