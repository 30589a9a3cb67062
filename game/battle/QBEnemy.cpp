#include "game/battle/QBEnemy.h"

#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/QBAssaultEnemies.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBBattleContext.h"
#include "game/battle/QBDeathExplosion1.h"
#include "game/battle/QBDeathExplosion2.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBSmallExplosion.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBComfortMarks.h"
#include "game/ui/QBProgressBar.h"

int QBEnemy::lastId = 0;
eng::RefPtr<eng::Animation> QBEnemy::m_flameAnimPrototype;

namespace {

// Ship sheets are three frames stacked: normal look, then the two hit-flash frames.
constexpr float kFramesPerSheet = 3.f;
// Wrecks sink by this fraction of the screen height per second.
constexpr float kSinkSpeedPerHeight = 0.01f;
constexpr float kFlameFrameTime = 0.05f;
// The flame flickers through its sheet's bands top, middle, bottom, middle.
constexpr int kFlameBands[] = {0, 1, 2, 1};
// The hit flash shows the two flash bands, then the normal look again.
constexpr int kHitBands[] = {1, 2, 0};
// Tag of the hull's hit flash, so a new hit restarts it rather than racing it.
constexpr int kHitActionTag = 1;
// The calm hit mark stays this long, then goes at once (no fading, no flashing).
constexpr float kHitMarkSeconds = 0.25f;
// The danger mark's centre above the middle of the hull's top edge, just clear of the health
// bar a hit puts along that edge.
constexpr float kDangerMarkRise = QBEnemy::kHealthBarHeight / 2.f + QBComfortMarks::kCell / 2.f;

// Gives the differing ship classes one function signature, so that a plain table can hold them.
template <typename Ship>
QBEnemy* makeShip(float speedUnit) {
    return eng::makeAutoreleased<Ship>(speedUnit);
}

using Factory = QBEnemy* (*)(float);
// Indexed by QBEnemy::Type, so the order matters: entry 0 builds QBAssaultEnemy1. A list shorter
// than kTypesCount would still compile, leaving null pointers at the end for create to call.
const Factory kFactories[QBEnemy::kTypesCount] = {
    makeShip<QBAssaultEnemy1>,  makeShip<QBAssaultEnemy2>,  makeShip<QBAssaultEnemy3>,
    makeShip<QBAssaultEnemy4>,  makeShip<QBAssaultEnemy5>,  makeShip<QBAssaultEnemy6>,
    makeShip<QBAssaultEnemy7>,  makeShip<QBAssaultEnemy8>,  makeShip<QBAssaultEnemy9>,
    makeShip<QBAssaultEnemy10>, makeShip<QBAssaultEnemy11>, makeShip<QBAssaultEnemy12>,
};

}  // namespace

// The type is checked before it indexes kFactories, which has no bounds check of its own.
QBEnemy* QBEnemy::create(int type, float speedUnit) {
    if (!QBEnemyCatalog::isValidType(type)) {
        return nullptr;  // a typo in level or wave data spawns nothing
    }
    return kFactories[type](speedUnit);
}

// Copies the record, so later changes to hit points or speed stay with this ship. Here m_speed is
// still the catalogue fraction; init(float) turns it into points per second. The sink speed is 1 %
// of the visible height: 6 for a height of 600.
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

// Call this once per ship, since each call multiplies the speed again. A fraction of 0.1 with a
// unit of 800 gives 80.
bool QBEnemy::init(float speedUnit) {
    m_speed *= speedUnit;
    return init();
}

QBEnemy::~QBEnemy() {
    m_flameAnimPrototype = nullptr;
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
    m_sheet = eng::TextureCache::instance().addImage(m_spriteFile);
    if (m_sheet) {
        m_sheet->setAliasTexParameters();
        const eng::Size pixels = m_sheet->pixelSize();
        m_frameSize = eng::Size(pixels.width, pixels.height / kFramesPerSheet);
    }
    // Parts are placed around the ship's origin, so the node has no size of its own.
    addFlame();
    if (m_sheet) {
        m_hull = eng::Sprite::createWithTexture(m_sheet, bandRect(m_frameSize, 0));
        if (m_hull) {
            addChild(m_hull);  // over the flame
        }
    }
    if (m_flame) {
        // flameOffset is a point of the hull image from its top-left corner.
        m_flame->setPosition((m_flameOffset.x - 0.5f) * m_frameSize.width,
                             (0.5f - m_flameOffset.y) * m_frameSize.height);
        if (m_flameAnimPrototype) {
            m_flame->runAction(
                eng::RepeatForever::create(eng::Animate::create(m_flameAnimPrototype)));
        }
    }
    m_effects = eng::Node::create();
    addChild(m_effects);
    addDangerMark();
    return true;
}

void QBEnemy::addDangerMark() {
    if (!QBBase::wrecksWholeBase(m_baseDamage)) {
        return;
    }
    m_dangerMark = QBComfortMarks::dangerMark();
    if (m_dangerMark) {
        m_dangerMark->setAnchorPoint({0.5f, 0.5f});
        m_dangerMark->setPosition(0.f, m_frameSize.height / 2.f + kDangerMarkRise);
        m_dangerMark->setVisible(QBComfortMarks::aidShown());
        addChild(m_dangerMark);
    }
}

void QBEnemy::showAid(bool shown) {
    if (m_dangerMark) {
        m_dangerMark->setVisible(shown);
    }
    if (m_healthBar) {
        m_healthBar->setValueBarColor(QBProgressBar::healthColour(shown));
    }
}

// Band 2 of a frame 30 high starts at y = 60.
eng::Rect QBEnemy::bandRect(eng::Size frame, int band) {
    return {0.f, band * frame.height, frame.width, frame.height};
}

// The sheet matters only while no prototype exists; later calls return the stored one. The static
// keeps ownership, so callers get a plain pointer.
eng::Animation* QBEnemy::flameAnimation(eng::Texture* flameSheet) {
    if (!m_flameAnimPrototype) {
        const eng::Size pixels = flameSheet->pixelSize();
        const eng::Size band(pixels.width, pixels.height / kFramesPerSheet);
        eng::Animation* animation = eng::Animation::create();
        for (int b : kFlameBands) {
            animation->addSpriteFrame(eng::SpriteFrame::create(flameSheet, bandRect(band, b)));
        }
        animation->setDelayPerUnit(kFlameFrameTime);
        m_flameAnimPrototype = animation;
    }
    return m_flameAnimPrototype.get();
}

// On a missing image or sprite m_flame stays null, which init and die both allow for.
void QBEnemy::addFlame() {
    eng::Texture* sheet = eng::TextureCache::instance().addImage(kFlameImage);
    if (!sheet) {
        return;
    }
    sheet->setAliasTexParameters();
    const eng::Size pixels = sheet->pixelSize();
    const eng::Size band(pixels.width, pixels.height / kFramesPerSheet);
    m_flame = eng::Sprite::createWithTexture(sheet, bandRect(band, 0));
    if (!m_flame) {
        return;
    }
    // Anchored at the middle of its left edge, the flame extends to the right from its point on
    // the hull.
    m_flame->setAnchorPoint({0.f, 0.5f});
    addChild(m_flame);
    // Called for its side effect: it fills the static prototype that init starts the flame with.
    flameAnimation(sheet);
}

// Without a sheet the animation is left as it was passed in.
void QBEnemy::fillPrototype(eng::Animation* animation) const {
    if (!m_sheet) {
        return;
    }
    for (int b : kHitBands) {
        animation->addSpriteFrame(eng::SpriteFrame::create(m_sheet, bandRect(m_frameSize, b)));
    }
}

// Uses find because operator[] would insert an entry for an unknown type, which a const method
// can't do.
float QBEnemy::resist(QBProjectile::Type type) const {
    auto it = m_resistances.find(type);
    return it == m_resistances.end() ? 0.f : it->second;
}

// A resistance of 0.25 turns a hit of 40 into 30; a resistance of 1 cancels the hit.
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
    }
    if (!m_healthBar) {
        m_healthBar =
            QBProgressBar::create(m_frameSize.width, kHealthBarHeight, QBProgressBar::BorderThin);
        if (m_healthBar) {
            m_healthBar->setValueBarColor(QBProgressBar::healthColour(QBComfortMarks::aidShown()));
            // Along the hull's top edge, centred.
            m_healthBar->setPosition(-m_frameSize.width / 2.f, m_frameSize.height / 2.f);
            addChild(m_healthBar);
        }
    }
    if (m_healthBar) {
        m_healthBar->setValue(m_maxHp > 0.f ? m_hp / m_maxHp : 0.f);
    }
    if (m_hp > 0.f) {
        showHit();
    } else {
        die(type);
    }
}

void QBEnemy::showHit() {
    // With calm motion the explosion still plays unseen: its sparks draw from the battle's
    // generator, which a setting of the view must leave as it is.
    const bool calm = QBAppSettings::instance()->calmMotion();
    if (QBSmallExplosion* explosion = QBSmallExplosion::create()) {
        // Somewhere within a quarter of the hull around its centre, in steps of 5 %.
        const int a = eng::Random::next() % 10;
        const int b = eng::Random::next() % 10;
        const eng::Vec2 at{(a / 10.f * 0.5f - 0.25f) * m_frameSize.width,
                           (b / 10.f * 0.5f - 0.25f) * m_frameSize.height};
        explosion->setPosition(at);
        explosion->setScale(kSmallExplosionScale);
        explosion->setVisible(!calm);
        m_effects->addChild(explosion);
        explosion->play(QBSoundManager::SoundSmallExplosion);
        if (calm) {
            showHitMark(at);
        }
    }
    if (m_hull && !calm) {
        m_hull->stopActionByTag(kHitActionTag);
        eng::Action* flash = eng::Animate::create(hitAnimation());
        flash->setTag(kHitActionTag);
        m_hull->runAction(flash);
    }
}

void QBEnemy::showHitMark(eng::Vec2 at) {
    eng::Sprite* mark = QBComfortMarks::hitMark();
    if (!mark) {
        return;
    }
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setPosition(at);
    m_effects->addChild(mark);
    mark->runAction(
        eng::Sequence::make(eng::DelayTime::create(kHitMarkSeconds), eng::RemoveSelf::create()));
}

void QBEnemy::die(QBProjectile::Type type) {
    const eng::RefPtr<QBEnemy> self(this);
    m_destroyed = true;
    if (m_dangerMark) {
        m_dangerMark->removeFromParent(true);
        m_dangerMark = nullptr;
    }
    if (m_healthBar) {
        m_healthBar->removeFromParent(true);
        m_healthBar = nullptr;
    }
    if (m_flame) {
        m_flame->stopAllActions();
        m_flame->removeFromParent(true);
        m_flame = nullptr;
    }
    QBDeathExplosion1* explosion = QBDeathExplosion1::create();
    if (explosion) {
        m_effects->addChild(explosion);
    }
    if (m_body && m_body->GetType() == b2_dynamicBody) {
        // The wreck keeps drifting left and starts to sink.
        m_body->SetAwake(true);
        m_body->ApplyLinearImpulseToCenter({0.f, -m_sinkSpeed * QBLevel::P_2_M}, true);
    }
    if (explosion) {
        explosion->addCallback(this, &QBEnemy::deathAnim1Complete);
        explosion->play(QBSoundManager::SoundExplosion);
    }
    if (m_battle) {
        m_battle->level.onEnemyBeginDestroy(this);
    }
    QBPlayerInfo::instance()->countEnemyDestroyed(type);
    if (!explosion) {
        deathAnim1Complete(nullptr);  // no explosion to wait for
    }
}

void QBEnemy::deathAnim1Complete(QBExplosion* explosion) {
    (void)explosion;
    if (m_hull) {
        m_hull->removeFromParent(true);
        m_hull = nullptr;
    }
    if (QBDeathExplosion2* next = QBDeathExplosion2::create()) {
        m_effects->addChild(next);
        next->addCallback(this, &QBEnemy::destroy);
        next->play(QBSoundManager::SoundNone);
    } else {
        destroy(nullptr);
    }
}

void QBEnemy::destroy(QBExplosion* explosion) {
    (void)explosion;
    if (m_battle) {
        m_battle->level.onEnemyEndDestroy(this);
    }
}
