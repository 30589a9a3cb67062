#pragma once
// A running scene with a level layer, ticked in fixed 1/60 s frames, and a fake level that
// records when ships spawn and when waves report completion and schedules by a battle clock of
// its own.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/battle/QBBattleClock.h"
#include "game/catalog/QBEnemySubwave.h"
#include "game/catalog/QBEnemyWave.h"
#include "game/catalog/QBWaveListener.h"
#include "game/catalog/QBWaveNotation.h"

struct Spawn {
    uint64_t frame;
    int type;
    bool operator==(const Spawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Spawn& s) {
    return os << "{frame " << s.frame << ", type " << s.type << "}";
}

class FakeLevel : public QBWaveListener {
public:
    void addEnemy(int type) override {
        spawns.push_back({frame(), type});
        if (onSpawn) {
            onSpawn();
        }
    }
    void onWaveCompleted() override {
        completions.push_back(frame());
        if (onCompleted) {
            onCompleted();
        }
    }
    static uint64_t frame() { return eng::Director::instance().frameCount(); }
    // Back to a level that has seen nothing, at normal speed.
    void reset() {
        clock.setSpeed(1.f);
        spawns.clear();
        completions.clear();
        onSpawn = nullptr;
        onCompleted = nullptr;
    }

    QBBattleClock clock;
    std::vector<Spawn> spawns;
    std::vector<uint64_t> completions;
    std::function<void()> onSpawn;
    std::function<void()> onCompleted;
};

class WaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().purge();
        openScene();
    }
    void TearDown() override {
        layer = nullptr;
        eng::Director::instance().purge();
    }

    // A fresh running scene, as when a level is played again.
    void openScene() {
        eng::Director& director = eng::Director::instance();
        eng::Scene* scene = eng::Scene::create();
        if (director.runningScene()) {
            director.replaceScene(scene);
            // Lets the replacement happen before the new layer is added; it also moves the frame
            // count on by one.
            tick();
        } else {
            director.runWithScene(scene);
        }
        layer = eng::Node::create();
        scene->addChild(layer);
    }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            eng::Director::instance().tick(1.f / 60.f);
            // Frees autoreleased objects nobody retained during the frame, so anything needed
            // across ticks must be held, as `layer` is.
            eng::AutoreleasePool::instance().drain();
        }
    }
    // Ticks until frame `frame` has run.
    void runTo(uint64_t frame) {
        // The target is absolute: after `runTo(60)`, `runTo(120)` ticks 60 more, and a frame
        // already reached ticks none.
        while (eng::Director::instance().frameCount() < frame) {
            tick();
        }
    }

    // A wave built from wave notation, held by the test.
    static eng::RefPtr<QBEnemyWave> makeWave(const std::string& notation) {
        eng::RefPtr<QBEnemyWave> wave = QBEnemyWave::create();
        auto specs = QBWaveNotation::parseWave(notation);
        // ASSERT_TRUE cannot be used in a function that returns a value, so bad notation fails the
        // test here and yields a wave without subwaves.
        EXPECT_TRUE(specs) << notation;
        if (specs) {
            for (const QBSubwaveSpec& s : *specs) {
                wave->addSubwave(QBEnemySubwave::create(s.enemies, s.delay, s.interval, wave));
            }
        }
        return wave;
    }

    eng::RefPtr<eng::Node> layer;
    FakeLevel level;
};
