#include "game/battle/QBFieldCrowd.h"

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"

namespace {

// The field's seed: the benchmark and the browser's measurement crowd the same field.
constexpr uint32_t kSeed = 7;
constexpr int kTurretTypes = 3;
constexpr int kDrawSteps = 1000;
constexpr int kBandSteps = 100;
// The ships keep to the outer 8 % of the lane on either side of the minefields.
constexpr float kBandShare = 0.08f;

// A uniform draw in [0, 1) in steps of 1/1000, from the game's generator.
float draw() {
    return static_cast<float>(eng::Random::next() % kDrawSteps) / kDrawSteps;
}

}  // namespace

void QBFieldCrowd::fill(QBLevel& level, int ships) {
    eng::Random::seed(kSeed);
    const float laneBottom = level.laneBottom();
    const float lane = level.laneTop() - laneBottom;
    for (int slot = 0; slot < QBBaseLayout::kMounts; ++slot) {
        level.addTurretToSlot(1 + slot % kTurretTypes, slot, kTurretLevel);
    }
    const float firstMount = level.base()->layout().firstTurretOffset;
    const float width = eng::Director::instance().visibleSize().width;
    for (int i = 0; i < ships; ++i) {
        const float x = firstMount + draw() * (width - firstMount);
        const float band =
            static_cast<float>(eng::Random::next() % kBandSteps) / kBandSteps * kBandShare;
        const float y = i % 2 ? laneBottom + band * lane : level.laneTop() - band * lane;
        level.addEnemy(eng::Random::next() % QBEnemy::kTypesCount);
        QBEnemy* ship = level.enemies().back();
        ship->body()->SetTransform({x * QBLevel::P_2_M, y * QBLevel::P_2_M}, 0.f);
    }
    for (int i = 0; i < kMinefields; ++i) {
        level.layMinefield();
    }
}
