// The engine's frame under a crowded scene: 2,000 sprites, each running a repeat-forever
// sequence of a move, a fade and a frame animation. One iteration is one 1/60 s tick (actions
// and updates) plus building the frame's draw list, with no backend, as the headless game
// runs. Reported per frame in microseconds.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSprites = 2000;
constexpr float kFrame = 1.f / 60.f;

// A 4-frame strip of 8 x 8 cells made in memory, so the benchmark needs no asset.
eng::Animation* makeAnimation() {
    eng::Texture* strip = eng::Texture::create(32, 8, std::vector<uint8_t>(32 * 8 * 4, 255));
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(eng::SpriteFrame::create(strip, eng::Rect(8.f * i, 0, 8, 8)));
    }
    return eng::Animation::create(frames, 0.1f);
}

void BM_EngineFrame(benchmark::State& state) {
    eng::Director& director = eng::Director::instance();
    director.purge();
    eng::Random::seed(42);

    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    eng::RefPtr<eng::Animation> animation = makeAnimation();
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(animation->frames()[0].get());
        sprite->setPosition(static_cast<float>(eng::Random::next() % 1280),
                            static_cast<float>(eng::Random::next() % 720));
        sprite->setScale(2);
        // Staggered lengths so the sprites do not all change state on the same frame.
        const float moveTime = 0.5f + static_cast<float>(i % 7) * 0.1f;
        auto* round = eng::Sequence::make(
            eng::MoveBy::create(moveTime, {40, 0}), eng::FadeTo::create(0.3f, 96),
            eng::Animate::create(animation.get()), eng::MoveBy::create(moveTime, {-40, 0}),
            eng::FadeTo::create(0.3f, 255));
        sprite->runAction(eng::RepeatForever::create(round));
        scene->addChild(sprite);
    }
    eng::AutoreleasePool::instance().drain();

    eng::DrawList list;
    // Let every sequence get going before measuring.
    for (int i = 0; i < 60; ++i) {
        director.tick(kFrame);
        eng::AutoreleasePool::instance().drain();
    }
    for (auto _ : state) {
        director.tick(kFrame);
        eng::AutoreleasePool::instance().drain();
        director.buildDrawList(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
    state.counters["sprites"] = kSprites;
    state.counters["quads"] = static_cast<double>(list.quadCount());
    director.purge();
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
