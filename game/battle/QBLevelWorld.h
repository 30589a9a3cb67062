#pragma once
// The battle's Box2D world: zero gravity, every fixture a sensor, 32 points to the metre.
//
// Bodies are boxes made here with the category and mask of what they are; a body's user data
// is the node that shows it (an enemy, a projectile or a turret), or nothing for the walls and
// the base. The world only detects overlaps: contacts go to the listener given at creation.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

class QBLevelWorld {
public:
    // Collision categories: one bit each, except TurretRange.
    enum Category : uint16_t {
        Projectile = 1 << 0,
        Wall = 1 << 1,
        Enemy = 1 << 2,
        Base = 1 << 3,
        // Not a bit: the whole value 22 (0x16), sharing the bits of Wall and Enemy. Compare it
        // with ==; a mask reaches it through any of its bits.
        TurretRange = 22,
    };
    // The bit of TurretRange that no other category uses.
    static constexpr uint16_t kRangeOnlyBit = TurretRange & ~(Wall | Enemy);

    static constexpr float M_2_P = 32.f;
    static constexpr float P_2_M = 0.03125f;
    static constexpr int kVelocityIterations = 10;
    static constexpr int kPositionIterations = 10;
    static constexpr float kMaxStep = 1.f / 60.f;
    // Walls are 100 points thick.
    static constexpr float kWallHalfThickness = 50.f;

    explicit QBLevelWorld(b2ContactListener* listener);
    ~QBLevelWorld();
    QBLevelWorld(const QBLevelWorld&) = delete;
    QBLevelWorld& operator=(const QBLevelWorld&) = delete;

    // What each category touches.
    static uint16_t maskFor(Category category);

    // A body holding one sensor box; centre and half extents in points.
    b2Body* createBox(b2BodyType type, eng::Vec2 centre, eng::Size halfExtents, Category category,
                      eng::Node* node = nullptr, float angleRadians = 0.f);
    // Four static walls just outside a screen of the given size. The top wall is raised, if
    // need be, so that its lower face stays above `clearBelowTop`: whatever is launched from
    // above the screen must not start inside it, or it would be removed before it ever falls.
    void createWalls(eng::Size visible, float clearBelowTop = 0.f);
    void destroyBody(b2Body* body);

    // dt seconds of game time in equal steps of at most kMaxStep (more than one only after a
    // long frame), so that a fast shot cannot jump over a ship between two steps.
    // Forces applied before the call push over the whole of dt and are cleared after it.
    // Returns the number of steps taken (one for a dt of 0 or less, which moves nothing but
    // still updates the contacts).
    int step(float dt);
    static int stepsFor(float dt);
    // Calls f(node, body) for every body that shows a moving node (not turret ranges).
    template <typename F>
    void forEachMovingBody(F&& f) {
        for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
            eng::Node* node = nodeOf(body);
            const b2Fixture* first = body->GetFixtureList();
            if (node && first && categoryOf(first) != TurretRange) {
                f(node, body);
            }
        }
    }

    static Category categoryOf(const b2Fixture* fixture) {
        return static_cast<Category>(fixture->GetFilterData().categoryBits);
    }
    static eng::Node* nodeOf(b2Body* body) {
        return reinterpret_cast<eng::Node*>(body->GetUserData().pointer);
    }
    static b2Vec2 toMetres(eng::Vec2 points) { return {points.x * P_2_M, points.y * P_2_M}; }
    static eng::Vec2 toPoints(b2Vec2 metres) { return {metres.x * M_2_P, metres.y * M_2_P}; }

    b2World& world() { return *m_world; }
    int bodyCount() const { return m_world->GetBodyCount(); }

private:
    std::unique_ptr<b2World> m_world;
};
