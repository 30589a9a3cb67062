// Battle frames on a 1280 x 720 screen, each beside a bare Box2D world holding copies of the
// same bodies (no contact listener, no nodes): the physics floor a battle frame cannot go under.
// Both report the world's contact count.
//
// The crowded field: a crowd of ships (the argument: 50, 150, 450 or 1,350) spread over the
// lane, a turret on every slot, and 520 mines (26 minefields). One iteration is the level's
// update of a 1/60 s frame: the world step with its contacts, moving the nodes to their bodies,
// the batched removals and the turrets' turn. The ships fly above and below the minefields, so
// the mines stay; ships reaching the base leave, so the field is set up again every
// kFramesPerRound frames (outside the timing) to keep every measured frame equally crowded.
// Compare the two at each size, and the time per ship across sizes: a frame should cost no more
// per ship in a big crowd than in a small one.
//
// The firing field: five level-5 turrets (laser, plasma, rocket, laser, plasma) firing for real
// into 150 ships, with about 300 shots in flight, 30 of them homing rockets. One iteration is a
// whole frame short of drawing: the actions (salvos, shot and smoke animations, explosions), the
// level's update and the autorelease pool. Between frames, outside the timing, the field is
// refilled to its counts: a ship for each one destroyed, a shot for each one that hit or left.
// Its bare world follows the battle's bodies frame by frame (BareMirror), and one iteration is
// one step of it from where the battle's next frame starts.
//
// The displayed frame: the firing field played at a speed (the argument: 1, 2 or 4), one
// iteration being what the game loop does for a frame it shows: as many ticks as the battle's
// clock asks for (a faster speed plays more ticks of the same step, never a longer one) and one
// draw (the draw list built and handed to the backend, which keeps it). At x4 it must stay well
// under the 16.7 ms of a 60 Hz display on one core.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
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
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBFieldCrowd.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretBattery.h"
#include "game/battle/QBTurretCannon.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBScene.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

constexpr int kFramesPerRound = 120;
constexpr float kFrame = 1.f / 60.f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kRadToDeg = 57.29578f;

// The battle frame draws nothing, and the headless backend draws only for a screenshot. Made
// before main, so it outlives the texture cache's textures at exit.
const std::unique_ptr<eng::HeadlessBackend> g_backend =
    eng::HeadlessBackend::create(kWidth, kHeight);

// The game's art when it is there; otherwise small stand-ins of plausible sizes, so that the
// benchmark measures the same bodies either way. The search path is added once: every field
// comes through here, and a name that is not found is looked for under each path in turn.
void ensureArt() {
    eng::FileUtils& files = eng::FileUtils::instance();
    const std::string assets = OW_SOURCE_DIR "/assets";
    if (std::find(files.searchPaths().begin(), files.searchPaths().end(), assets) ==
        files.searchPaths().end()) {
        files.addSearchPath(assets);
    }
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

// A uniform draw in [0, 1) in steps of 1/1000, from the game's generator.
float draw() {
    return static_cast<float>(eng::Random::next() % 1000) / 1000.f;
}

// A level running as the director's scene, torn down with everything it made.
class Battle {
public:
    Battle() {
        eng::Director& director = eng::Director::instance();
        director.purge();
        eng::Platform::setBackend(g_backend.get());
        ensureArt();
        level = QBLevel::create(0, 1, false);
        director.runWithScene(QBScene::sceneWith(level));
        // The level's start windows (its notices) pause it: a measured battle plays.
        QBLevelGui* gui = level->gui();
        while (QBWindow* window = gui->currentWindow()) {
            gui->closeWindow(window, false);
        }
    }
    ~Battle() {
        level = nullptr;
        eng::Director::instance().purge();
        eng::AutoreleasePool::instance().drain();
    }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // A ship of a random type at (x, y).
    QBEnemy* addShip(float x, float y) {
        level->addEnemy(eng::Random::next() % QBEnemy::kTypesCount);
        QBEnemy* ship = level->enemies().back();
        ship->body()->SetTransform({x * QBLevel::P_2_M, y * QBLevel::P_2_M}, 0.f);
        return ship;
    }
    // A random x of the field right of the first turret mount.
    float fieldX() const {
        const float firstMount = level->base()->layout().firstTurretOffset;
        return firstMount + draw() * (eng::Director::instance().visibleSize().width - firstMount);
    }

    eng::RefPtr<QBLevel> level;
};

// A level with its field crowded (QBFieldCrowd): `ships` ships, a turret on every slot, 26
// minefields.
class CrowdedField : public Battle {
public:
    explicit CrowdedField(int ships) { QBFieldCrowd::fill(*level, ships); }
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

// ---- the firing field

constexpr std::array<int, QBLevelGui::kSlotsCount> kFiringTypes = {
    TurretLaser, TurretPlasma, TurretRocket, TurretLaser, TurretPlasma};
constexpr int kFiringLevel = kTurretMaxLevel;
constexpr int kFiringShips = 150;
constexpr int kShotsInFlight = 270;
constexpr int kHomingInFlight = 30;
// Rockets of levels 1 to 3 home in; the field launches its rockets from one of level 3.
constexpr int kHomingLevel = 3;
// Frames for the turrets to rise out of the ground (0.9 s of moves) before the ships come.
constexpr int kRiseFrames = 60;
// The crowd flies in the upper part of the lane, so shots cross open space before they hit.
constexpr float kCrowdLow = 0.5f;
// Rockets in flight are somewhere on the first part of their way to the target.
constexpr float kHomingWayMax = 0.8f;

// Five level-5 turrets firing at 150 ships, with shots and homing rockets in flight. The shots
// the field adds are fired through the level from the turrets' own cannons, turned towards a
// ship, then moved along their way as if fired some time ago.
class FiringField : public Battle {
public:
    FiringField() {
        eng::Random::seed(7);
        for (int slot = 0; slot < QBLevelGui::kSlotsCount; ++slot) {
            level->addTurretToSlot(kFiringTypes[slot], slot, kFiringLevel);
        }
        // The launcher stands off the slots, out of the level's turret list: it never aims or
        // fires on its own.
        m_launcher = QBTurret::create(TurretRocket, kHomingLevel);
        m_launcher->joinBattle(level->battle());
        m_launcher->setScale(static_cast<float>(level->levelScale()));
        m_launcher->setPosition(level->turrets()[2]->position());
        level->turretsNode()->addChild(m_launcher);
        for (int i = 0; i < kRiseFrames; ++i) {
            frame();
        }
        refill();
    }

    static void frame() {
        eng::Director::instance().tick(kFrame);
        eng::AutoreleasePool::instance().drain();
    }

    // Brings the field back to its counts; returns the ships, shots and rockets added.
    int refill() {
        int added = 0;
        liveShips();
        for (size_t n = m_live.size(); n < kFiringShips; ++n, ++added) {
            m_live.push_back(addCrowdShip());
        }
        const int homing = static_cast<int>(level->homingProjectiles().size());
        const int shots = static_cast<int>(level->projectiles().size()) - homing;
        for (int n = shots; n < kShotsInFlight; ++n, ++added) {
            fireShot();
        }
        for (int n = homing; n < kHomingInFlight; ++n, ++added) {
            launchRocket();
        }
        return added;
    }

    int shotsInFlight() {
        return static_cast<int>(level->projectiles().size() - level->homingProjectiles().size());
    }
    int rocketsInFlight() const { return static_cast<int>(level->homingProjectiles().size()); }
    int liveShipCount() {
        liveShips();
        return static_cast<int>(m_live.size());
    }

private:
    void liveShips() {
        m_live.clear();
        for (const eng::RefPtr<QBEnemy>& e : level->enemies()) {
            if (!e->isDestroyed()) {
                m_live.push_back(e.get());
            }
        }
    }
    QBEnemy* addCrowdShip() {
        const float low =
            level->laneBottom() + kCrowdLow * (level->laneTop() - level->laneBottom());
        return addShip(fieldX(), low + draw() * (level->laneTop() - low));
    }
    QBEnemy* randomShip() const { return m_live[eng::Random::next() % m_live.size()]; }

    // One shot of a random cannon of a random turret at a random ship.
    void fireShot() {
        QBTurret* turret = level->turrets()[eng::Random::next() % level->turrets().size()];
        QBTurretBattery* battery = turret->battery();
        const auto& cannons = battery->cannons();
        QBTurretCannon* cannon = cannons[eng::Random::next() % cannons.size()];
        const eng::Vec2 to = randomShip()->position() - cannon->getProjStartPos();
        // Turned towards the ship for the shot only: the turret's own aim stays as it was.
        const float aim = battery->rotation();
        battery->setRotation(std::atan2(to.x, to.y) * kRadToDeg);
        level->addProjectile(turret, cannon);
        battery->setRotation(aim);
        // The world lists its newest body first.
        b2Body* shot = level->world().world().GetBodyList();
        const float flight =
            std::hypot(to.x, to.y) * QBLevel::P_2_M / shot->GetLinearVelocity().Length();
        shot->SetTransform(shot->GetPosition() + draw() * flight * shot->GetLinearVelocity(),
                           shot->GetAngle());
    }

    // One homing rocket of the launcher at a random ship, some way along to it and steering.
    void launchRocket() {
        QBEnemy* ship = randomShip();
        m_launcher->setTarget(ship);
        level->addProjectile(m_launcher, m_launcher->battery()->cannons().front());
        m_launcher->setTarget(nullptr);
        QBProjectile* rocket = level->homingProjectiles().back();
        rocket->launchSteps(QBProjectile::kLaunchSteps);
        const b2Vec2 from = rocket->body()->GetPosition();
        const b2Vec2 way = ship->body()->GetPosition() - from;
        rocket->body()->SetTransform(from + draw() * kHomingWayMax * way,
                                     std::atan2(way.y, way.x) - 0.5f * b2_pi);
    }

    eng::RefPtr<QBTurret> m_launcher;
    std::vector<QBEnemy*> m_live;
};

// The firing field frame after frame: refilled after each, set up again after kFramesPerRound
// ticks so that no ship reaches the base (a lost level pauses itself).
class FiringRun {
public:
    FiringRun() : m_field(std::make_unique<FiringField>()) {}

    FiringField& field() { return *m_field; }
    QBLevel& level() { return *m_field->level; }
    // What follows a frame of `ticks` ticks; returns the ships and shots added.
    int settle(int ticks = 1) {
        m_frame += ticks;
        if (m_frame < kFramesPerRound) {
            return m_field->refill();
        }
        m_field.reset();
        m_field = std::make_unique<FiringField>();
        m_frame = 0;
        ++m_rounds;
        return 0;
    }
    // Fields set up so far after the first.
    int rounds() const { return m_rounds; }

private:
    std::unique_ptr<FiringField> m_field;
    int m_frame = 0;
    int m_rounds = 0;
};

void BM_FiringFrame(benchmark::State& state) {
    if (!g_backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    FiringRun run;
    double contacts = 0;
    double shots = 0;
    double rockets = 0;
    double ships = 0;
    double refills = 0;
    for (auto _ : state) {
        FiringField::frame();
        state.PauseTiming();
        contacts += run.level().world().world().GetContactCount();
        shots += run.field().shotsInFlight();
        rockets += run.field().rocketsInFlight();
        ships += run.field().liveShipCount();
        refills += run.settle();
        state.ResumeTiming();
    }
    const auto perFrame = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["ships"] = perFrame(ships);
    state.counters["projectiles"] = perFrame(shots + rockets);
    state.counters["homing"] = perFrame(rockets);
    state.counters["contacts"] = perFrame(contacts);
    state.counters["refills"] = perFrame(refills);
    state.counters["bodies"] = static_cast<double>(run.level().world().bodyCount());
}
BENCHMARK(BM_FiringFrame)->Unit(benchmark::kMicrosecond);

void BM_FiringDisplayedFrame(benchmark::State& state) {
    if (!g_backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    const auto speed = static_cast<float>(state.range(0));
    FiringRun run;
    run.level().setGameSpeed(speed);
    double ticks = 0;
    double ships = 0;
    for (auto _ : state) {
        const int due = run.level().clock().ticksPerFrame();
        for (int i = 0; i < due; ++i) {
            FiringField::frame();
        }
        eng::Director::instance().drawFrame();
        state.PauseTiming();
        ticks += due;
        ships += run.field().liveShipCount();
        run.settle(due);
        run.level().setGameSpeed(speed);  // a field set up again starts at normal speed
        state.ResumeTiming();
    }
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
    state.counters["ships"] = benchmark::Counter(ships, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FiringDisplayedFrame)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4);

// ---- the bare worlds

// A copy of `body` (type, place, velocity, mass, its box fixture and filter) in `to`, with no
// user data.
b2Body* copyBody(const b2Body& body, b2World& to) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    b2Body* copy = to.CreateBody(&def);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fixture;
        fixture.shape = f->GetShape();
        fixture.isSensor = f->IsSensor();
        fixture.filter = f->GetFilterData();
        copy->CreateFixture(&fixture);
    }
    if (def.type == b2_dynamicBody) {
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
        copy->SetLinearVelocity(body.GetLinearVelocity());
    }
    return copy;
}

// The bodies of `world` in the order they were made (the world lists the newest first).
std::vector<b2Body*> oldestFirst(b2World& world) {
    std::vector<b2Body*> made;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        made.push_back(body);
    }
    std::reverse(made.begin(), made.end());
    return made;
}

void stepBare(b2World& world, double& contacts) {
    world.Step(kFrame, QBLevelWorld::kVelocityIterations, QBLevelWorld::kPositionIterations);
    world.ClearForces();
    contacts += world.GetContactCount();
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
    // In the order the level made them, so that both worlds build the same broad-phase tree.
    const auto rebuild = [&] {
        CrowdedField field(ships);
        world = std::make_unique<b2World>(b2Vec2(0.f, 0.f));
        for (b2Body* body : oldestFirst(field.level->world().world())) {
            copyBody(*body, *world);
        }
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
        stepBare(*world, contacts);
    }
    state.counters["bodies"] = bodies;
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond)->Arg(50)->Arg(150)->Arg(450)->Arg(1350);

// A bare world that follows a battle's world from frame to frame: a copy of each body is made
// when the battle has made the body and destroyed when the battle has destroyed it, and put
// where the battle has put the body (homing rockets steer, refills move their shots). A shot
// that hits is gone from both at once, which a copy stepped on its own would keep, and every
// copy lives as long as its body, so the broad phase moves the same proxies at the same frames.
// A copy made afresh would not: every proxy new, all moved by its first step.
class BareMirror {
public:
    // Forgets every copy (the battle has a new world).
    void restart() {
        m_copies.clear();
        m_world = std::make_unique<b2World>(b2Vec2(0.f, 0.f));
    }
    void follow(b2World& battle) {
        if (!m_world) {
            restart();
        }
        for (auto& [body, copy] : m_copies) {
            copy.seen = false;
        }
        for (b2Body* body : oldestFirst(battle)) {
            const Identity id = identityOf(*body);
            auto it = m_copies.find(body);
            // A body made where a destroyed one was is another body.
            if (it != m_copies.end() && !(it->second.id == id)) {
                m_world->DestroyBody(it->second.body);
                m_copies.erase(it);
                it = m_copies.end();
            }
            if (it == m_copies.end()) {
                m_copies.emplace(body, Copy{copyBody(*body, *m_world), id, true});
                continue;
            }
            b2Body* copy = it->second.body;
            it->second.seen = true;
            if (copy->GetPosition() != body->GetPosition() ||
                copy->GetAngle() != body->GetAngle()) {
                copy->SetTransform(body->GetPosition(), body->GetAngle());
            }
            if (copy->GetLinearVelocity() != body->GetLinearVelocity()) {
                copy->SetLinearVelocity(body->GetLinearVelocity());
            }
        }
        std::erase_if(m_copies, [this](const auto& entry) {
            if (!entry.second.seen) {
                m_world->DestroyBody(entry.second.body);
            }
            return !entry.second.seen;
        });
    }
    b2World& world() { return *m_world; }

private:
    // What tells a body from another made at the same address.
    struct Identity {
        uintptr_t node = 0;
        uint16_t category = 0;
        b2Vec2 corner{0.f, 0.f};  // of its box
        bool operator==(const Identity& o) const {
            return node == o.node && category == o.category && corner == o.corner;
        }
    };
    struct Copy {
        b2Body* body = nullptr;
        Identity id;
        bool seen = false;
    };
    static Identity identityOf(b2Body& body) {
        Identity id;
        id.node = body.GetUserData().pointer;
        if (const b2Fixture* f = body.GetFixtureList()) {
            id.category = f->GetFilterData().categoryBits;
            if (f->GetType() == b2Shape::e_polygon) {
                id.corner = static_cast<const b2PolygonShape*>(f->GetShape())->m_vertices[2];
            }
        }
        return id;
    }

    std::unique_ptr<b2World> m_world;
    std::unordered_map<const b2Body*, Copy> m_copies;
};

void BM_BareFiringStep(benchmark::State& state) {
    if (!g_backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    FiringRun run;
    BareMirror mirror;
    int round = run.rounds();
    double contacts = 0;
    const auto nextFrame = [&] {
        FiringField::frame();
        run.settle();
        if (run.rounds() != round) {
            round = run.rounds();
            mirror.restart();
        }
        mirror.follow(run.level().world().world());
    };
    // Copies of the battle's bodies, then one frame for their proxies to be moved once.
    mirror.follow(run.level().world().world());
    nextFrame();
    for (auto _ : state) {
        stepBare(mirror.world(), contacts);
        state.PauseTiming();
        nextFrame();
        state.ResumeTiming();
    }
    state.counters["bodies"] = mirror.world().GetBodyCount();
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareFiringStep)->Unit(benchmark::kMicrosecond);

}  // namespace
