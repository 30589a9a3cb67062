// One battle frame under a crowded field on a 1280 x 720 screen: a crowd of ships (the
// argument: 50, 150, 450 or 1,350) spread over the lane, a turret on every slot, and 520 mines
// (26 minefields). One iteration is the level's update of a 1/60 s frame: the world step with
// its contacts, moving the nodes to their bodies, the batched removals and the turrets' turn.
// A second benchmark steps a bare Box2D world holding copies of the same bodies (no contact
// listener, no nodes), which is the physics floor the battle frame cannot go under; both report
// the world's contact count.
//
// The ships fly above and below the minefields, so the mines stay; ships reaching the base
// leave, so the field is set up again every kFramesPerRound frames (outside the timing) to
// keep every measured frame equally crowded. Compare the two at each size, and the time per
// ship across sizes: a frame should cost no more per ship in a big crowd than in a small one.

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
#include "game/ui/hud/QBLevelGui.h"

namespace {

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
    standIn(QBBase::kStripImage, 470, 16);
    standIn(QBBase::kGapImage, 17, 16);
    standIn(QBBase::kRowStartImage, 64, 4);
    standIn(QBBase::kRowTileImage, 32, 4);
    standIn("mines.png", 24, 12);
    for (int i = 1; i <= QBEnemy::kTypesCount; ++i) {
        standIn("enemies/ship_" + std::to_string(i) + ".png", 36, 48);
    }
}

// Every slot holds a turret, of the three types in turn.
constexpr int kTurretTypes = 3;
constexpr int kTurretLevel = 1;

// A level with its field crowded: `ships` ships at random places of the lane, a turret on
// every slot, 26 minefields.
class CrowdedField {
public:
    explicit CrowdedField(int ships) {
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
        for (int slot = 0; slot < QBLevelGui::kSlotsCount; ++slot) {
            level->addTurretToSlot(1 + slot % kTurretTypes, slot, kTurretLevel);
        }
        for (int i = 0; i < ships; ++i) {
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
    const int ships = static_cast<int>(state.range(0));
    auto field = std::make_unique<CrowdedField>(ships);
    int frame = 0;
    double contacts = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerRound) {
            state.PauseTiming();
            field.reset();
            field = std::make_unique<CrowdedField>(ships);
            frame = 0;
            state.ResumeTiming();
        }
        field->level->update(kFrame);
        contacts += field->level->world().world().GetContactCount();
    }
    state.counters["ships"] = static_cast<double>(field->level->enemies().size());
    state.counters["mines"] = static_cast<double>(field->level->minesOnField());
    state.counters["bodies"] = static_cast<double>(field->level->world().bodyCount());
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
    // The time of a frame divided by the ships in it.
    state.counters["per_ship"] = benchmark::Counter(
        static_cast<double>(ships),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Arg(50)->Arg(150)->Arg(450)->Arg(1350);

// Copies every body of `from` (type, place, velocity, its one box fixture and filter) into
// `to`, with no user data, in the order they were made (the world lists the newest first), so
// that both worlds build the same broad-phase tree.
void copyBodies(b2World& from, b2World& to) {
    std::vector<b2Body*> made;
    for (b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
        made.push_back(body);
    }
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        b2Body* body = *it;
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
    const int ships = static_cast<int>(state.range(0));
    std::unique_ptr<b2World> world;
    int bodies = 0;
    double contacts = 0;
    const auto rebuild = [&] {
        CrowdedField field(ships);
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
        world->Step(kFrame, QBLevelWorld::kVelocityIterations, QBLevelWorld::kPositionIterations);
        world->ClearForces();
        contacts += world->GetContactCount();
    }
    state.counters["bodies"] = bodies;
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond)->Arg(50)->Arg(150)->Arg(450)->Arg(1350);

}  // namespace
