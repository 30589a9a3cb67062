#include "game/battle/QBBaseWreck.h"

#include <iterator>
#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Animation.h"
#include "game/ui/QBUiArt.h"

namespace {

constexpr const char* kFramePrefix = "explosions/exp_2_";

// Where the fires burn, as fractions of the building (from its bottom-left corner): the top
// of the tower, its middle and the dome beside it.
constexpr eng::Vec2 kFireSpots[] = {{0.32f, 0.82f}, {0.2f, 0.45f}, {0.78f, 0.38f}};
constexpr float kRise = 0.4f;  // of the building's height, for a puff
constexpr uint8_t kSmokeOpacity = 255;

std::string frameFile(int number) {
    return kFramePrefix + std::to_string(number) + ".png";
}

}  // namespace

QBBaseWreck* QBBaseWreck::create(eng::Size building) {
    return eng::makeAutoreleased<QBBaseWreck>(building);
}

bool QBBaseWreck::init(eng::Size building) {
    if (!eng::Node::init()) {
        return false;
    }
    setContentSize(building);
    for (size_t i = 0; i < std::size(kFireSpots); ++i) {
        const eng::Vec2 at{kFireSpots[i].x * building.width, kFireSpots[i].y * building.height};
        // Smoke first, so the flames burn in front of it; each spot a step out of time with
        // the others, so they do not flicker as one.
        for (int puff = 0; puff < kPuffsPerFire; ++puff) {
            addPuff(at, kSmokeRise * (static_cast<float>(puff) / kPuffsPerFire +
                                      static_cast<float>(i) / (3.f * kPuffsPerFire)));
        }
        addFire(at, static_cast<int>(i));
    }
    return !m_fires.empty();
}

void QBBaseWreck::addFire(eng::Vec2 at, int firstFrame) {
    eng::Animation* flicker = eng::Animation::create();
    const int count = static_cast<int>(std::size(kFireFrames));
    for (int k = 0; k < count; ++k) {
        flicker->addSpriteFrameWithFile(frameFile(kFireFrames[(firstFrame + k) % count]));
    }
    if (flicker->frames().empty()) {
        return;
    }
    flicker->setDelayPerUnit(kFlicker);
    eng::Sprite* fire = eng::Sprite::createWithSpriteFrame(flicker->frames().front().get());
    if (!fire) {
        return;
    }
    QBUiArt::makeCrisp(fire);
    fire->setPosition(at);
    fire->runAction(eng::RepeatForever::create(eng::Animate::create(flicker)));
    addChild(fire);
    m_fires.emplace_back(fire);
}

void QBBaseWreck::addPuff(eng::Vec2 at, float delay) {
    eng::Sprite* puff = QBUiArt::sprite(frameFile(kSmokeFrame).c_str());
    if (!puff) {
        return;
    }
    puff->setPosition(at);
    puff->setOpacity(0);
    addChild(puff);
    m_puffs.emplace_back(puff);
    const eng::Vec2 rise{0.f, kRise * contentSize().height};
    // Back at the fire, thick, then up and away; the first rise waits its turn.
    eng::Sprite* self = puff;
    eng::FiniteTimeAction* once =
        eng::Sequence::make(eng::CallFunc::create([self, at] {
                                self->setPosition(at);
                                self->setOpacity(kSmokeOpacity);
                            }),
                            eng::Spawn::create({eng::MoveBy::create(kSmokeRise, rise),
                                                eng::FadeTo::create(kSmokeRise, 0)}));
    const eng::RefPtr<eng::FiniteTimeAction> loop(once);
    puff->runAction(
        eng::Sequence::make(eng::DelayTime::create(delay), eng::CallFunc::create([self, loop] {
                                self->runAction(eng::RepeatForever::create(loop.get()));
                            })));
}
