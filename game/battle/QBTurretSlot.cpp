/*
 * Keeps a slot's state, its platform and its touch area in step. Both put and outside callers go
 * through state, which starts the platform's move and then passes the value to the area. Taps
 * travel the other way, from the area's button through area_onPress to the level, which is left to
 * decide the outcome.
 */
#include "game/battle/QBTurretSlot.h"

#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "game/battle/QBLevel.h"
#include "game/ui/QBUiArt.h"

namespace {
constexpr float kEaseRate = 2.f;
constexpr int kPlatformZ = 1;  // the area comes and goes under it
}  // namespace

QBTurretSlot* QBTurretSlot::create(QBLevel& level) {
    return eng::makeAutoreleased<QBTurretSlot>(level);
}

bool QBTurretSlot::init(QBLevel& level) {
    if (!Node::init()) {
        return false;
    }
    // Set before the area is created: the area's init already asks the slot for its level, to size
    // the buttons and read the price.
    m_level = &level;
    m_state = Free;
    m_area = QBTurretSlotArea::create(this);
    if (!m_area) {
        return false;
    }
    m_area->setPosition(0.f, m_area->contentSize().height * m_area->scaleY() / 3.f);
    m_area->updateState(m_state);
    addChild(m_area);
    m_platform = QBUiArt::sprite(kPlatformImage);
    if (m_platform) {
        m_platform->setAnchorPoint({0.5f, 0.f});
        m_platform->setPosition(raisedPosition());
        addChild(m_platform, kPlatformZ);  // over the area
    }
    return true;
}

void QBTurretSlot::put(QBTurret* turret) {
    m_turret = turret;
    if (turret) {
        if (m_area->parent() == this) {
            removeChild(m_area, true);
        }
        state(Occupied);
        return;
    }
    if (m_area->parent() != this) {
        addChild(m_area);
    }
    // The level's count is read at this moment, so it has to be up to date before the slot is
    // emptied.
    state(m_level->freeSlots() < 1 ? ForSale : Free);
}

void QBTurretSlot::state(States s) {
    m_state = s;
    if (s == Free) {
        showPlatform();
    } else if (s != MoveTarget) {
        hidePlatform();
    }
    m_area->updateState(s);
}

eng::Vec2 QBTurretSlot::loweredPosition() const {
    // The platform is anchored at its bottom, so a picture 30 high is lowered to y = -30, its top
    // edge at the slot's origin.
    return {0.f, m_platform ? -m_platform->contentSize().height : 0.f};
}

void QBTurretSlot::showPlatform() {
    movePlatform(raisedPosition());
}

void QBTurretSlot::hidePlatform() {
    movePlatform(loweredPosition());
}

void QBTurretSlot::movePlatform(eng::Vec2 to) {
    if (!m_platform) {
        return;
    }
    // Without this, a reversal within the half second would leave two moves pulling the platform
    // to different places.
    m_platform->stopAllActions();
    m_platform->runAction(
        eng::EaseInOut::create(eng::MoveTo::create(kPlatformMoveTime, to), kEaseRate));
}

void QBTurretSlot::area_onPress(eng::Ref* sender) {
    (void)sender;
    m_level->turretSlotPressed(this);
}
