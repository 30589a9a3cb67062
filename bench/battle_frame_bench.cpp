// One battle frame under a crowded field: 150 ships spread over the lane and 520 mines (26
// minefields) on a 1280 x 720 screen. One iteration is the level's update of a 1/60 s frame:
// the world step with its contacts, moving the nodes to their bodies and the batched removals.
// A second benchmark steps a bare Box2D world holding copies of the same bodies (no contact
// listener, no nodes), which is the physics floor the battle frame cannot go under.
//
// The ships fly above and below the minefields, so the mines stay; ships reaching the base
// leave, so the field is set up again every kFramesPerRound frames (outside the timing) to
// keep every measured frame equally crowded.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/QBScene.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

constexpr int kShips = 150;
constexpr int kMinefields = 26;
constexpr int kFramesPerRound = 120;
constexpr float kFrame = 1.f / 60.f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The battle frame draws nothing, and the headless backend draws only for a screenshot. Made
// before main, so it outlives the texture cache's textures at exit.
const std::unique_ptr<eng::HeadlessBackend> g_backend =
    eng::HeadlessBackend::create(kWidth, kHeight);

// The game's art when it is there; otherwise small stand-ins of plausible sizes, so that the
// benchmark measures the same bodies either way.
void ensureArt() {
    eng::FileUtils::instance().addSearchPath(OW_SOURCE_DIR "/assets");
    auto& cache = eng::TextureCache::instance();
    const auto standIn = [&cache](const std::string& name, int w, int h) {
        if (!cache.addImage(name)) {
            cache.addTexture(name,
                             eng::Texture::create(w, h, std::vector<uint8_t>(w * h * 4, 255)));
        }
    };
    standIn(QBBase::kBuildingImage, 128, 120);
    standIn(QBBase::kStripImage, 413, 16);
    standIn(QBBase::kGapImage, 17, 16);
    standIn(QBBase::kRowStartImage, 64, 4);
    standIn(QBBase::kRowTileImage, 32, 4);
    standIn("mines.png", 24, 12);
    for (int i = 1; i <= QBEnemy::kTypesCount; ++i) {
        standIn("enemies/ship_" + std::to_string(i) + ".png", 36, 48);
    }
}

// A level with its field crowded: ships at random places of the lane, 26 minefields.
class CrowdedField {
public:
    CrowdedField() {
        eng::Director& director = eng::Director::instance();
        director.purge();
        eng::Platform::setBackend(g_backend.get());
        ensureArt();
        level = QBLevel::create(0, 1, false);
        director.runWithScene(QBScene::sceneWith(level));
        eng::Random::seed(7);
        const float W = director.visibleSize().width;
        const float firstMount = QBBase::m_firstTurretOffset;
        const float laneBottom = level->laneBottom();
        const float laneTop = level->laneTop();
        const float lane = laneTop - laneBottom;
        for (int i = 0; i < kShips; ++i) {
            level->addEnemy(eng::Random::next() % QBEnemy::kTypesCount);
            QBEnemy* ship = level->enemies().back();
            const float x = firstMount + (eng::Random::next() % 1000) / 1000.f * (W - firstMount);
            // Above and below the minefields' band (the middle 60 % of the lane), so that the
            // mines stay on the field for the whole round.
            const float band = (eng::Random::next() % 100) / 100.f * 0.08f;
            const float y = i % 2 ? laneBottom + band * lane : laneTop - band * lane;
            ship->body()->SetTransform({x * QBLevel::P_2_M, y * QBLevel::P_2_M}, 0.f);
        }
        for (int i = 0; i < kMinefields; ++i) {
            level->layMinefield();
        }
    }
    ~CrowdedField() {
        level = nullptr;
        eng::Director::instance().purge();
        eng::AutoreleasePool::instance().drain();
    }

    eng::RefPtr<QBLevel> level;
};

void BM_BattleFrame(benchmark::State& state) {
    if (!g_backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    auto field = std::make_unique<CrowdedField>();
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerRound) {
            state.PauseTiming();
            field.reset();
            field = std::make_unique<CrowdedField>();
            frame = 0;
            state.ResumeTiming();
        }
        field->level->update(kFrame);
    }
    state.counters["ships"] = static_cast<double>(field->level->enemies().size());
    state.counters["mines"] = static_cast<double>(field->level->minesOnField());
    state.counters["bodies"] = static_cast<double>(field->level->world().bodyCount());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// Copies every body of `from` (type, place, velocity, its one box fixture and filter) into
// `to`, with no user data.
void copyBodies(b2World& from, b2World& to) {
    for (b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        b2Body* copy = to.CreateBody(&def);
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            copy->CreateFixture(&fixture);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            body->GetMassData(&mass);
            copy->SetMassData(&mass);
            copy->SetLinearVelocity(body->GetLinearVelocity());
        }
    }
}

void BM_BareBox2DStep(benchmark::State& state) {
    if (!g_backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    std::unique_ptr<b2World> world;
    int bodies = 0;
    const auto rebuild = [&] {
        CrowdedField field;
        world = std::make_unique<b2World>(b2Vec2(0.f, 0.f));
        copyBodies(field.level->world().world(), *world);
        bodies = world->GetBodyCount();
    };
    rebuild();
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerRound) {
            state.PauseTiming();
            rebuild();
            frame = 0;
            state.ResumeTiming();
        }
        world->Step(kFrame, 10, 10);
        world->ClearForces();
    }
    state.counters["bodies"] = bodies;
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
