// Explosions play their frames once, run their callback while still shown, then take
// themselves away; only the small explosion throws sparks. The two spark effects.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/BattleFixture.h"
#include "game/battle/QBBaseDamageExplosion.h"
#include "game/battle/QBDeathExplosion1.h"
#include "game/battle/QBDeathExplosion2.h"
#include "game/battle/QBParticleExplosion.h"
#include "game/battle/QBParticleSparks.h"
#include "game/battle/QBSmallExplosion.h"

namespace battle_test {
namespace {

// Records what an explosion's completion callback saw.
class Watcher {
public:
    // Notes the parent at the moment of the call; by the time a test reads the record the
    // explosion has already left its parent.
    void done(QBExplosion* explosion) {
        calls.push_back({explosion, explosion->parent() != nullptr});
    }
    struct Call {
        QBExplosion* explosion;
        bool stillShown;
    };
    std::vector<Call> calls;
};

// One row per explosion class, so that the tests below run the same checks on all four. The frame
// count sets how long they wait: 5 frames last 0.5 s.
struct Kind {
    const char* name;
    // A function, not an object: the table is built before any test has set up the engine, and
    // each test needs new explosions.
    std::function<QBExplosion*()> create;
    int frames;  // of 0.1 s
};

const Kind kKinds[] = {
    {"small", [] { return QBSmallExplosion::create(); }, 5},
    {"death 1", [] { return QBDeathExplosion1::create(); }, 4},
    {"death 2", [] { return QBDeathExplosion2::create(); }, 5},
    {"base damage", [] { return QBBaseDamageExplosion::create(); }, 9},
};

class ExplosionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(0, 0);
        // A node between the level and the explosions, which a test can take away without touching
        // the level.
        holder = eng::Node::create();
        level->actorsNode()->addChild(holder);
    }
    eng::RefPtr<eng::Node> holder;
};

TEST_F(ExplosionTest, EachKindShowsItsFramesOnceThenRemovesItself) {
    for (const Kind& kind : kKinds) {
        // The explosion removes itself from its parent, so the test needs a reference of its own
        // to look at it afterwards.
        eng::RefPtr<QBExplosion> explosion(kind.create());
        ASSERT_TRUE(explosion) << kind.name;
        holder->addChild(explosion);
        explosion->play(QBSoundManager::SoundNone);
        // 0.1 s is 6 frames at 60 a second. For the small one 5 x 6 - 2 = 28 frames stop just
        // short of the end at 30, and the 3 more below reach 31.
        frames(kind.frames * 6 - 2);
        EXPECT_EQ(explosion->parent(), holder.get()) << kind.name << ": still on its last frame";
        frames(3);
        EXPECT_FALSE(explosion->parent()) << kind.name;
        EXPECT_EQ(explosion->numberOfRunningActions(), 0u) << kind.name;
    }
}

TEST_F(ExplosionTest, TheCallbackRunsOnceWhileTheExplosionIsStillShown) {
    Watcher watcher;
    eng::RefPtr<QBExplosion> explosion(QBDeathExplosion1::create());
    holder->addChild(explosion);
    explosion->addCallback(&watcher, &Watcher::done);
    explosion->play(QBSoundManager::SoundExplosion);
    seconds(0.6);
    ASSERT_EQ(watcher.calls.size(), 1u);
    EXPECT_EQ(watcher.calls[0].explosion, explosion.get());
    // The callback must come before the removal, so that a listener still finds the explosion in
    // its place in the scene.
    EXPECT_TRUE(watcher.calls[0].stillShown);
    EXPECT_FALSE(explosion->parent());
}

TEST_F(ExplosionTest, AnExplosionWhoseParentWentFirstDoesNothingMore) {
    Watcher watcher;
    eng::RefPtr<QBExplosion> explosion(QBSmallExplosion::create());
    holder->addChild(explosion);
    explosion->addCallback(&watcher, &Watcher::done);
    explosion->play(QBSoundManager::SoundSmallExplosion);
    // About 0.1 s in, well before the end of the five frames.
    frames(6);
    // Detaches the holder with cleanup, which also stops the actions of its children. The
    // explosion keeps its parent pointer, because only the holder has left the scene.
    holder->removeFromParent(true);
    seconds(1.0);
    EXPECT_TRUE(watcher.calls.empty());
    EXPECT_EQ(explosion->parent(), holder.get()) << "left where it was, stopped";
    EXPECT_EQ(explosion->numberOfRunningActions(), 0u);
}

TEST_F(ExplosionTest, OnlyTheSmallExplosionSoundThrowsSparks) {
    struct Case {
        QBSoundManager::SoundType sound;
        bool sparks;
        const char* heard;  // part of the file played, or null for silence
    };
    const Case cases[] = {
        {QBSoundManager::SoundNone, false, nullptr},
        {QBSoundManager::SoundExplosion, false, "sound/exp_1_"},
        {QBSoundManager::SoundSmallExplosion, true, "sound/small_exp_1_"},
    };
    // Every kind with every sound, twelve pairs, to show that the sparks depend on the sound
    // alone.
    for (const Kind& kind : kKinds) {
        for (const Case& c : cases) {
            // The backend's list grows through the whole test, so only the difference counts.
            const size_t heardBefore = backend.effects().size();
            QBExplosion* explosion = kind.create();
            holder->addChild(explosion);
            explosion->play(c.sound);
            int sparks = 0;
            for (const eng::Node* child : explosion->children()) {
                if (dynamic_cast<const QBParticleExplosion*>(child)) {
                    ++sparks;
                    EXPECT_EQ(child->position(), eng::Vec2(0, 0));
                }
            }
            EXPECT_EQ(sparks, c.sparks ? 1 : 0) << kind.name << " sound " << c.sound;
            const auto& heard = backend.effects();
            if (c.heard) {
                ASSERT_EQ(heard.size(), heardBefore + 1) << kind.name << " sound " << c.sound;
                // The leading sound/ keeps the two patterns apart: exp_1_ alone would also be
                // found in small_exp_1_.
                EXPECT_NE(heard.back().find(c.heard), std::string::npos) << heard.back();
            } else {
                EXPECT_EQ(heard.size(), heardBefore) << kind.name;
            }
        }
    }
}

TEST_F(ExplosionTest, KindsShareOneAnimationEach) {
    eng::RefPtr<QBExplosion> a(QBSmallExplosion::create());
    eng::RefPtr<QBExplosion> b(QBSmallExplosion::create());
    eng::RefPtr<QBExplosion> c(QBDeathExplosion2::create());
    EXPECT_EQ(a->animation(), b->animation());
    EXPECT_NE(a->animation(), c->animation());
    // Frames of the second series: 1, 3, 4, 8, 9 for the small one; each opens on its first.
    const auto number = [](const eng::Texture* t) {
        // The frame textures have their number added to the width, so the extra width tells which
        // image is shown.
        return static_cast<int>(t->pixelSize().width) - kExplosionFrameW;
    };
    std::vector<int> shown;
    for (const auto& frame : a->animation()->frames()) {
        shown.push_back(number(frame->texture()));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 4, 8, 9}));
    EXPECT_EQ(number(a->texture()), 1);
    EXPECT_EQ(number(c->texture()), 5);
}

TEST_F(ExplosionTest, HitSparksAreAFewOrangeOnesAndUpgradeSparksRiseAndFall) {
    QBParticleExplosion* burst = QBParticleExplosion::create();
    QBParticleSparks* fountain =
        QBParticleSparks::createWithTotalParticles(QBParticleSparks::kUpgradeParticles);
    // Both emitters are added before any frame runs, so they share one clock: 0.5 s at the first
    // particle checks, 3.5 s at the last.
    holder->addChild(burst);
    holder->addChild(fountain);
    EXPECT_EQ(burst->totalParticles(), 7u);
    EXPECT_EQ(fountain->totalParticles(), 100u);
    EXPECT_FALSE(burst->isBlendAdditive());
    ASSERT_TRUE(burst->texture());
    EXPECT_EQ(burst->texture(), eng::TextureCache::instance().textureForKey("pixel.png"));

    seconds(0.5);
    // Without a live particle the loop below would check nothing.
    ASSERT_GT(burst->particleCount(), 0u);
    EXPECT_LE(burst->particleCount(), 7u);
    for (const auto& p : burst->particles()) {
        EXPECT_GT(p.color.r, p.color.b) << "still orange, fading to grey-blue";
        EXPECT_FLOAT_EQ(p.size, 5.f);
    }
    // Upgrade sparks leave upwards (within 90 degrees of straight up) and gravity turns them.
    ASSERT_GT(fountain->particleCount(), 0u);
    // A positive y is above the emitter. One such particle is enough, since gravity may already
    // have pulled others down.
    int rising = 0;
    for (const auto& p : fountain->particles()) {
        rising += p.position.y > 0.f ? 1 : 0;
        EXPECT_LE(p.size, 2.f);
    }
    EXPECT_GT(rising, 0);
    seconds(3.0);
    EXPECT_EQ(burst->particleCount(), 0u) << "a burst, not a stream";
    EXPECT_EQ(fountain->particleCount(), 0u);
    EXPECT_TRUE(fountain->parent()) << "the turret takes it away, not the effect itself";
}

}  // namespace
}  // namespace battle_test
