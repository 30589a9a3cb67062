#include "game/battle/QBLevelWorld.h"

#include <algorithm>
#include <cmath>

QBLevelWorld::QBLevelWorld(b2ContactListener* listener)
    : m_world(std::make_unique<b2World>(b2Vec2(0.f, 0.f))) {
    m_world->SetContactListener(listener);
    // Cleared by step() once the whole frame has been stepped, not after each sub-step.
    m_world->SetAutoClearForces(false);
}

QBLevelWorld::~QBLevelWorld() = default;

uint16_t QBLevelWorld::maskFor(Category category) {
    switch (category) {
        case Projectile:
            return Wall | Enemy;
        case Wall:
            return Projectile | Enemy;
        case Enemy:
            // Not Enemy: ships in a crowd would otherwise make a contact for every pair of
            // them, for nothing. kRangeOnlyBit says they meet turret ranges (Wall's bit would
            // already do it).
            return Projectile | Wall | Base | kRangeOnlyBit;
        case Base:
        case TurretRange:
            return Enemy;
    }
    return 0;
}

b2Body* QBLevelWorld::createBox(b2BodyType type, eng::Vec2 centre, eng::Size halfExtents,
                                Category category, eng::Node* node, float angleRadians) {
    b2BodyDef def;
    def.type = type;
    def.position = toMetres(centre);
    def.angle = angleRadians;
    def.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = m_world->CreateBody(&def);

    b2PolygonShape box;
    box.SetAsBox(halfExtents.width * P_2_M, halfExtents.height * P_2_M);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = maskFor(category);
    body->CreateFixture(&fixture);
    if (type == b2_dynamicBody) {
        // Sensors carry no density, which would leave the body massless and deaf to impulses:
        // every moving body weighs 1, so an impulse of v gives it the speed v. No rotational
        // inertia: nothing here spins from a push.
        b2MassData mass;
        mass.mass = 1.f;
        mass.center = b2Vec2_zero;
        mass.I = 0.f;
        body->SetMassData(&mass);
    }
    return body;
}

void QBLevelWorld::createWalls(eng::Size visible, float clearBelowTop) {
    const float W = visible.width;
    const float H = visible.height;
    const float t = kWallHalfThickness;
    const float topY = std::max(1.3f * H, clearBelowTop + t + 1.f);
    createBox(b2_staticBody, {-0.5f * W, 0.5f * H}, {t, 0.5f * H}, Wall);
    createBox(b2_staticBody, {0.5f * W, topY}, {0.5f * W, t}, Wall);
    createBox(b2_staticBody, {1.5f * W, 0.5f * H}, {t, 0.5f * H}, Wall);
    createBox(b2_staticBody, {0.5f * W, -0.3f * H}, {0.5f * W, t}, Wall);
}

void QBLevelWorld::destroyBody(b2Body* body) {
    if (body) {
        m_world->DestroyBody(body);
    }
}

int QBLevelWorld::stepsFor(float dt) {
    // A frame of exactly k steps must not become k + 1 through rounding.
    constexpr float kSlack = 1e-3f;
    return std::max(1, static_cast<int>(std::ceil(dt / kMaxStep - kSlack)));
}

int QBLevelWorld::step(float dt) {
    const int n = stepsFor(dt);
    const float h = dt > 0.f ? dt / static_cast<float>(n) : 0.f;
    for (int i = 0; i < n; ++i) {
        m_world->Step(h, kVelocityIterations, kPositionIterations);
    }
    m_world->ClearForces();
    return n;
}
