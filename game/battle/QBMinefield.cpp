#include "game/battle/QBMinefield.h"

#include <algorithm>

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBRandomDraw.h"

namespace {

constexpr int kPlaces = 100;        // steps across the row and up the lane
constexpr float kRowSpan = 0.8f;    // of the speed unit, from the first mount
constexpr float kLaidScale = 0.5f;  // of the level scale; mines grow to full size
constexpr float kLaneFloor = 0.2f;  // mines lie in the middle 60 % of the lane's height
constexpr float kLaneSpread = 0.6f;
constexpr int kGrowSteps = 10;
constexpr float kShortestGrow = 0.5f;  // seconds
constexpr float kGrowSpread = 0.5f;

}  // namespace

void QBMinefield::addMines() {
    if (m_minesOnField >= kMineCap) {
        return;
    }
    lay();
}

float QBMinefield::rowX(float f, float halfWidth) const {
    const float x =
        m_level.base()->layout().firstTurretOffset + m_level.base()->speedUnit() * f * kRowSpan;
    return std::min(x, eng::Director::instance().visibleSize().width - halfWidth);
}

void QBMinefield::lay() {
    const float ls = static_cast<float>(m_level.levelScale());
    const float bottom = m_level.laneBottom();
    const float h = m_level.laneTop() - bottom;
    for (int i = 0; i < kMinesPerField; ++i) {
        QBProjectile* mine = QBProjectile::create({.type = QBProjectile::Mine,
                                                   .damage = kDamage,
                                                   .image = kImage,
                                                   .speedUnit = m_level.base()->speedUnit()});
        if (!mine) {
            return;
        }
        mine->setScale(kLaidScale * ls);
        mine->setOpacity(0);
        const float x =
            rowX(QBRandomDraw::fraction(kPlaces), mine->contentSize().width * mine->scaleX() / 2.f);
        const float y = bottom + kLaneFloor * h + QBRandomDraw::fraction(kPlaces) * kLaneSpread * h;
        // The body keeps the size the mine is laid at while the sprite grows.
        m_level.launchProjectile(mine, {x, y}, 0.f);
        const float t = kShortestGrow + QBRandomDraw::fraction(kGrowSteps) * kGrowSpread;
        mine->runAction(eng::Spawn::make(eng::FadeTo::create(t, 255), eng::ScaleTo::create(t, ls)));
        ++m_minesOnField;
    }
}
