#include "game/battle/QBEnemy.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/QBAssaultEnemy1.h"
#include "game/battle/QBAssaultEnemy10.h"
#include "game/battle/QBAssaultEnemy11.h"
#include "game/battle/QBAssaultEnemy12.h"
#include "game/battle/QBAssaultEnemy2.h"
#include "game/battle/QBAssaultEnemy3.h"
#include "game/battle/QBAssaultEnemy4.h"
#include "game/battle/QBAssaultEnemy5.h"
#include "game/battle/QBAssaultEnemy6.h"
#include "game/battle/QBAssaultEnemy7.h"
#include "game/battle/QBAssaultEnemy8.h"
#include "game/battle/QBAssaultEnemy9.h"
#include "game/battle/QBLevel.h"
#include "game/progress/QBPlayerInfo.h"

int QBEnemy::lastId = 0;

namespace {

// Ship sheets are three frames stacked: normal look, then the two hit-flash frames.
constexpr float kFramesPerSheet = 3.f;
// Wrecks sink by this fraction of the screen height per second.
constexpr float kSinkSpeedPerHeight = 0.01f;
// A destroyed ship stays on the field as a wreck for the two death explosions (0.4 s + 0.5 s).
constexpr float kDeathSeconds = 0.9f;

template <typename Ship>
QBEnemy* makeShip(float speedUnit) {
    return eng::makeAutoreleased<Ship>(speedUnit);
}

using Factory = QBEnemy* (*)(float);
const Factory kFactories[QBEnemy::kTypesCount] = {
    makeShip<QBAssaultEnemy1>,  makeShip<QBAssaultEnemy2>,  makeShip<QBAssaultEnemy3>,
    makeShip<QBAssaultEnemy4>,  makeShip<QBAssaultEnemy5>,  makeShip<QBAssaultEnemy6>,
    makeShip<QBAssaultEnemy7>,  makeShip<QBAssaultEnemy8>,  makeShip<QBAssaultEnemy9>,
    makeShip<QBAssaultEnemy10>, makeShip<QBAssaultEnemy11>, makeShip<QBAssaultEnemy12>,
};

}  // namespace

QBEnemy* QBEnemy::create(int type, float speedUnit) {
    if (!QBEnemyCatalog::isValidType(type)) {
        return nullptr;  // a typo in level or wave data spawns nothing
    }
    return kFactories[type](speedUnit);
}

QBEnemy::QBEnemy(const QBEnemyRecord& record)
    : m_type(static_cast<Type>(record.type)),
      m_hp(record.hitPoints),
      m_maxHp(record.hitPoints),
      m_speed(record.speed),
      m_baseDamage(record.baseDamage),
      m_reward(record.reward),
      m_spriteFile(record.spriteFile),
      m_spawnMin(record.spawnMin),
      m_spawnMax(record.spawnMax),
      m_resistances{{QBProjectile::Laser, record.laserResistance},
                    {QBProjectile::Plasma, record.plasmaResistance},
                    {QBProjectile::Rocket, record.rocketResistance}},
      m_flameOffset(record.flameOffset),
      m_sinkSpeed(kSinkSpeedPerHeight * eng::Director::instance().visibleSize().height) {}

bool QBEnemy::init(float speedUnit) {
    m_speed *= speedUnit;
    return init();
}

bool QBEnemy::init() {
    if (!Node::init()) {
        return false;
    }
    setTag(lastId++);
    QBPlayerInfo::instance()->learnEnemy(m_type);
    // Super weapons ignore armour.
    m_resistances[QBProjectile::Meteor] = 0.f;
    m_resistances[QBProjectile::Mine] = 0.f;
    if (eng::Texture* sheet = eng::TextureCache::instance().addImage(m_spriteFile)) {
        const eng::Size pixels = sheet->pixelSize();
        m_frameSize = eng::Size(pixels.width, pixels.height / kFramesPerSheet);
        // The hull: the sheet's top band, centred on the ship's position.
        if (eng::Sprite* hull = eng::Sprite::createWithTexture(
                sheet, {0.f, 0.f, m_frameSize.width, m_frameSize.height})) {
            hull->setPosition(m_frameSize.width / 2.f, m_frameSize.height / 2.f);
            addChild(hull);
        }
    }
    setContentSize(m_frameSize);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

float QBEnemy::resist(QBProjectile::Type type) const {
    auto it = m_resistances.find(type);
    return it == m_resistances.end() ? 0.f : it->second;
}

float QBEnemy::damageAfterResistance(float damage, QBProjectile::Type type) const {
    return damage * (1.f - resist(type));
}

void QBEnemy::setDamage(float damage, QBProjectile::Type type) {
    if (m_destroyed) {
        return;
    }
    m_hp -= damageAfterResistance(damage, type);
    if (m_hp <= 0.f) {
        m_hp = 0.f;
        die(type);
    }
}

void QBEnemy::die(QBProjectile::Type type) {
    m_destroyed = true;
    if (m_body && m_body->GetType() == b2_dynamicBody) {
        // The wreck keeps drifting left and starts to sink.
        m_body->SetAwake(true);
        m_body->ApplyLinearImpulseToCenter({0.f, -m_sinkSpeed / 32.f}, true);
    }
    eng::RefPtr<QBEnemy> self(this);
    if (QBLevel* level = QBLevel::m_instance) {
        level->onEnemyBeginDestroy(this);
    }
    QBPlayerInfo::instance()->countEnemyDestroyed(type);
    // The wreck leaves the field once its death has played out.
    scheduleOnce(
        [this](float) {
            if (QBLevel* level = QBLevel::m_instance) {
                level->onEnemyEndDestroy(this);
            }
        },
        kDeathSeconds, "death");
}
