#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/MediaTestSupport.h"

namespace {

using eng::Color4F;
using eng::ParticleSystem;

// The burst of sparks on a hit: 7 particles, 0.3 s at 20 per second, 1.5 s life.
ParticleSystem* hitSparks() {
    ParticleSystem* p = ParticleSystem::createWithTotalParticles(7);
    p->setDuration(0.3f);
    p->setEmissionRate(20);
    p->setGravity({0, -500});
    p->setSpeed(200);
    p->setAngle(90, 180);
    p->setLife(1.5f);
    p->setStartSize(5);
    p->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
    p->setStartColor({1, 0.4f, 0.1f, 1});
    p->setEndColor({0.2f, 0.3f, 0.5f, 0});
    return p;
}

// The fountain on an upgrade: thrown upwards with variance in angle, speed, size and colour.
ParticleSystem* upgradeSparks(unsigned total) {
    ParticleSystem* p = ParticleSystem::createWithTotalParticles(total);
    p->setDuration(2);
    p->setEmissionRate(50);
    p->setGravity({0, -300});
    p->setSpeed(80, 80);
    p->setAngle(90, 90);
    p->setPosVar({5, 0});
    p->setLife(1.5f);
    p->setStartSize(1, 1);
    p->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
    p->setStartColor({1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0});
    p->setEndColor({0.2f, 0.3f, 0.5f, 0});
    return p;
}

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::seed(1234); }

    // Particle counts after each of `ticks` frames.
    std::vector<unsigned> counts(ParticleSystem* p, int ticks) {
        std::vector<unsigned> out;
        for (int i = 0; i < ticks; ++i) {
            world.tick();
            out.push_back(p->particleCount());
        }
        return out;
    }

    media_test::RunningScene world;
};

TEST_F(ParticleTest, EmitsAtTheRateForTheDurationAndEachParticleLivesItsLife) {
    eng::RefPtr<ParticleSystem> sparks = hitSparks();
    world.scene()->addChild(sparks.get());
    const auto n = counts(sparks.get(), 110);
    // One particle every 3 frames (20 per second) for 0.3 s: 6, the first on frame 3.
    EXPECT_EQ(n[1], 0u);
    EXPECT_EQ(n[2], 1u);
    EXPECT_EQ(n[17], 6u);
    EXPECT_FALSE(sparks->isActive());
    EXPECT_EQ(n[30], 6u);
    // Each dies 1.5 s (90 frames) after its birth: frames 93, 96, ..., 108.
    EXPECT_EQ(n[91], 6u);
    EXPECT_EQ(n[92], 5u);
    EXPECT_EQ(n[106], 1u);
    EXPECT_EQ(n[107], 0u);
    EXPECT_EQ(sparks->parent(), world.scene());  // stays unless asked to remove itself
}

TEST_F(ParticleTest, NeverHoldsMoreThanItsTotalAndRefillsAsParticlesDie) {
    eng::RefPtr<ParticleSystem> p = ParticleSystem::createWithTotalParticles(3);
    p->setEmissionRate(60);
    p->setLife(0.1f);
    world.scene()->addChild(p.get());
    const auto n = counts(p.get(), 20);
    for (unsigned c : n) {
        EXPECT_LE(c, 3u);
    }
    EXPECT_EQ(n[2], 3u);
    // Particles born on frames 1-3 die on frames 7-9; each death makes room for one more.
    EXPECT_EQ(n[6], 3u);
    EXPECT_EQ(n[19], 3u);
    EXPECT_TRUE(p->isActive());  // infinite duration
}

TEST_F(ParticleTest, SeededRunsRepeat) {
    auto run = [&](uint32_t seed) {
        eng::Random::seed(seed);
        eng::RefPtr<ParticleSystem> p = upgradeSparks(100);
        world.scene()->addChild(p.get());
        world.tick(30);
        auto particles = p->particles();
        p->removeFromParent();
        return particles;
    };
    const auto a = run(7);
    const auto b = run(7);
    const auto c = run(8);
    ASSERT_EQ(a.size(), 25u);  // 0.5 s at 50 per second
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].color, b[i].color);
        differs = differs || !(a[i].position == c[i].position);
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleTest, VariancesStayInRange) {
    // A hundred particles born in one frame, checked before they move: start size 1 +- 1,
    // colour 1 - 0.1 .. 1 (alpha without variance), thrown anywhere from right through up to
    // left at 0 to 160 points a second, within 5 points of the emitter along x.
    eng::RefPtr<ParticleSystem> p = upgradeSparks(100);
    p->setEmissionRate(6000);
    world.scene()->addChild(p.get());
    world.tick();
    ASSERT_EQ(p->particleCount(), 100u);
    float minX = 0, maxX = 0;
    for (const auto& q : p->particles()) {
        EXPECT_GE(q.size, 0.f);
        EXPECT_LE(q.size, 2.f);
        EXPECT_EQ(q.deltaSize, 0.f);
        EXPECT_GE(q.velocity.y, -1e-3f);
        EXPECT_LE(q.velocity.length(), 160.f + 1e-3f);
        EXPECT_LE(std::abs(q.position.x), 5.f);
        EXPECT_EQ(q.position.y, 0.f);
        for (float channel : {q.color.r, q.color.g, q.color.b}) {
            EXPECT_GE(channel, 0.9f);
            EXPECT_LE(channel, 1.f);
        }
        EXPECT_EQ(q.color.a, 1.f);
        minX = std::min(minX, q.position.x);
        maxX = std::max(maxX, q.position.x);
    }
    // The variance is used, not ignored.
    EXPECT_LT(minX, -2.f);
    EXPECT_GT(maxX, 2.f);
}

TEST_F(ParticleTest, GravityAndColourFollowTheirRates) {
    eng::RefPtr<ParticleSystem> p = ParticleSystem::createWithTotalParticles(1);
    p->setEmissionRate(1000);
    p->setLife(1);
    p->setSpeed(60);
    p->setAngle(0);
    p->setGravity({0, -120});
    p->setStartSize(4);
    p->setEndSize(2);
    p->setStartColor({1, 1, 1, 1});
    p->setEndColor({0, 0, 0, 0});
    world.scene()->addChild(p.get());
    world.tick(1);  // born
    world.tick(30);
    ASSERT_EQ(p->particleCount(), 1u);
    const auto& q = p->particles().front();
    EXPECT_NEAR(q.velocity.x, 60.f, 1e-3f);
    EXPECT_NEAR(q.velocity.y, -60.f, 1e-3f);
    EXPECT_NEAR(q.position.x, 30.f, 1e-3f);
    EXPECT_NEAR(q.size, 3.f, 1e-4f);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleTest, PausingFreezesAndAutoRemoveDetachesWhenDone) {
    eng::RefPtr<ParticleSystem> sparks = hitSparks();
    world.scene()->addChild(sparks.get());
    world.tick(10);
    const auto before = sparks->particles();
    sparks->pause();
    world.tick(200);
    ASSERT_EQ(sparks->particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(sparks->particles()[i].position, before[i].position);
    }
    sparks->resume();

    sparks->setAutoRemoveOnFinish(true);
    world.tick(97);  // the last particle (born on frame 18) dies on frame 108
    EXPECT_EQ(sparks->parent(), world.scene());
    world.tick(1);
    EXPECT_EQ(sparks->parent(), nullptr);
    EXPECT_EQ(sparks->particleCount(), 0u);
}

TEST_F(ParticleTest, DrawsOneTintedSquarePerParticle) {
    eng::RefPtr<ParticleSystem> sparks = hitSparks();
    sparks->setTexture(media_test::whiteTexture(2, 2));
    sparks->setPosition(100, 100);
    sparks->setOpacity(128);
    world.scene()->addChild(sparks.get());
    world.tick(3);
    ASSERT_EQ(sparks->particleCount(), 1u);
    eng::DrawList list;
    world.scene()->visit(list, eng::Affine{}, eng::Color4B{});
    ASSERT_EQ(list.quadCount(), 1u);
    const auto& v = list.vertices();
    // A fresh particle sits on the emitter: a 5-point square centred on it.
    EXPECT_EQ(v[0].position, eng::Vec2(97.5f, 97.5f));
    EXPECT_EQ(v[2].position, eng::Vec2(102.5f, 102.5f));
    EXPECT_EQ(v[0].color, (eng::Color4B{255, 102, 26, 128}));
    EXPECT_EQ(v[2].uv, eng::Vec2(1, 0));
    EXPECT_EQ(list.commands()[0].blend, eng::BlendMode::Alpha);
}

}  // namespace
