/*
 * Loads a cannon from its catalogue row and then serves what a shot needs: the animation, the
 * projectile and the starting point. The shot count and delay are copied once in init, while
 * damage, speed and picture are read from the row again for each projectile, by the type and level
 * kept from init. The starting point needs the turret set from outside, because the way to the
 * battlefield's coordinates goes through it.
 */
#include "game/battle/QBTurretCannon.h"

#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/battle/QBBattleContext.h"
#include "game/battle/QBFrameStrip.h"
#include "game/battle/QBLevelField.h"
#include "game/battle/QBTurret.h"
#include "game/catalog/QBTurretsDB.h"

namespace {
constexpr float kDegToRad = 0.017453292519943f;
constexpr int kShotTag = 1;
}  // namespace

QBTurretCannon* QBTurretCannon::create(int type, int level) {
    return eng::makeAutoreleased<QBTurretCannon>(type, level);
}

bool QBTurretCannon::init(int type, int level) {
    if (!QBTurretsDB::isValid(type, level) || !eng::Sprite::init()) {
        return false;
    }
    const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(type, level);
    m_shots = row.shots;
    m_shotDelay = row.shotDelay;
    // The turret's type number is reused as the damage type, so the two numberings have to agree:
    // 1 becomes Laser, 2 Plasma.
    m_projectileType = static_cast<QBProjectile::Type>(type);
    m_turretType = type;
    m_turretLevel = level;
    if (!row.homing) {
        if (eng::Texture* tex = eng::TextureCache::instance().addImage(row.cannonSprite)) {
            tex->setAliasTexParameters();
            setTexture(tex);
            setTextureRect(QBFrameStrip::frame(tex, 0));
        }
    }
    setAnchorPoint({0.5f, 0.f});
    return true;
}

void QBTurretCannon::playShotAnimation() {
    if (!m_shotAnimation) {
        m_shotAnimation =
            QBFrameStrip::shotAnimation(texture(), m_shotDelay / QBFrameStrip::kFrames);
    }
    if (!m_shotAnimation) {
        return;
    }
    // A shot that comes before the last animation has ended restarts it, so two never change the
    // frame at once.
    stopActionByTag(kShotTag);
    eng::Action* shot = eng::Animate::create(m_shotAnimation);
    shot->setTag(kShotTag);
    runAction(shot);
}

QBProjectile* QBTurretCannon::createProjectile(float speedUnit) const {
    const QBTurretTypeInfo& row =
        QBTurretsDB::instance()->getTurretInfo(m_turretType, m_turretLevel);
    return QBProjectile::create({.type = m_projectileType,
                                 .damage = row.damage,
                                 .speed = row.projectileSpeed,
                                 .image = row.projectileSprite,
                                 .speedUnit = speedUnit,
                                 .homing = row.homing});
}

eng::Vec2 QBTurretCannon::getProjStartPos() const {
    eng::Vec2 local{0.f, 0.f};
    if (m_turretType != TurretRocket) {
        // Only the cannon's own turn enters here; convertToWorldSpace brings in its parents'. A
        // picture 10 wide at rotation 0 gives the local point {5, 0}.
        const float theta = rotation() * kDegToRad;
        local = {contentSize().width / 2.f * std::cos(theta),
                 contentSize().height * std::sin(-theta)};
    }
    const eng::Vec2 world = convertToWorldSpace(local);
    const QBBattleContext* battle = m_turret ? m_turret->battle() : nullptr;
    return battle ? battle->field.actorsNode()->convertToNodeSpace(world) : world;
}
