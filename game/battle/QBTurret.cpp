/*
 * Runs one turret as a state machine stepped on by the ends of its own animations. Rising goes
 * through show, platform_onShowComplete and topping_onShowComplete and ends in Idle. Sinking goes
 * through hide, topping_onHideComplete and platform_onHideComplete, where the state set before the
 * sinking chooses between upgrading, rising at a slot and removal. While the turret stands,
 * attackTarget turns the battery one step a call and opens fire from Idle, and the battery's
 * callbacks lead through Reloading back to Idle.
 */
#include "game/battle/QBTurret.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/QBBattleContext.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBFrameStrip.h"
#include "game/battle/QBLeadSearch.h"
#include "game/battle/QBLevelField.h"
#include "game/battle/QBLevelWorld.h"
#include "game/battle/QBParticleSparks.h"
#include "game/battle/QBTurretBattery.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/QBComfortMarks.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/QBUiArt.h"

namespace {

// The width the battle on screen was laid out for: a window resized since keeps it, so aims
// do not change under the level's feet.
float layoutWidth() {
    const eng::Director& director = eng::Director::instance();
    const eng::Scene* running = director.runningScene();
    // With no scene running there is no layout to keep to, so the visible size stands in.
    return running ? running->contentSize().width : director.visibleSize().width;
}

// Poses, as fractions of the platform's height.
constexpr float kToppingRest = 0.7f;
// Battery rotations: upright when risen, lying flat in the ground.
constexpr float kUpright = 0.f;
constexpr float kLying = 90.f;

// Game seconds of the moves; the ease rate of the eased ones.
constexpr float kPlatformMove = 0.5f;
constexpr float kToppingMove = 0.4f;
constexpr float kEaseRate = 2.f;

// Lets a new shot stop the head's previous shot animation by tag.
constexpr int kHeadShotTag = 1;
// Over everything else the turret holds.
constexpr int kIconZ = 10;
constexpr int kPlatformZ = 3;
constexpr int kToppingZ = 2;
constexpr eng::Color3B kUpgradeBarColour{120, 191, 76};
// Repeated float steps need not land exactly on 1, so the bar counts as full from 0.9999 up.
constexpr float kBarFullTolerance = 1e-4f;
const char* const kUpgradeTickKey = "upgrade";
// The upgrade-available mark of the icon atlas.
constexpr QBUiArt::Region kUpgradeIcon{QBUiArt::kIcons, {252, 0, 8, 10}};

eng::FiniteTimeAction* easedMove(float seconds, eng::Vec2 to) {
    return eng::EaseInOut::create(eng::MoveTo::create(seconds, to), kEaseRate);
}

}  // namespace

QBTurret* QBTurret::create(int type, int level) {
    return eng::makeAutoreleased<QBTurret>(type, level);
}

QBTurret::~QBTurret() = default;

bool QBTurret::init(int type, int level) {
    // An unknown type and level is refused before anything is built; the catalogue lookups further
    // down rely on the pair being valid.
    if (!QBTurretsDB::isValid(type, level) || !eng::Layer::init()) {
        return false;
    }
    m_type = type;
    m_level = level;
    m_state = Appearing;
    m_lastTargetTag = -1;
    m_reaim = true;
    setAnchorPoint({0.f, 0.f});

    m_platform = QBUiArt::sprite(kPlatformImage);
    if (!m_platform) {
        m_platform = eng::Sprite::create();  // the turret works without its art
    }
    m_platform->setAnchorPoint({0.5f, 0.f});
    // Anchored at its bottom middle and placed one height down, the platform has its top edge on
    // the ground line: one 40 high spans -40 to 0.
    m_platform->setPosition(0.f, -m_platform->contentSize().height);

    m_topping = eng::Node::create();
    // Needs the platform and the topping to exist already, and must come before the topping is
    // placed, which takes the new head's height.
    addHeadAndBattery();
    m_topping->setPosition(0.f, -m_head->contentSize().height);
    addChild(m_topping, kToppingZ);
    addChild(m_platform, kPlatformZ);
    m_glyph = QBComfortMarks::turretGlyph(type);
    if (m_glyph) {
        // In the middle of the platform, so it rises and sinks with the turret.
        const eng::Size platform = m_platform->contentSize();
        m_glyph->setAnchorPoint({0.5f, 0.5f});
        m_glyph->setPosition(platform.width / 2.f, platform.height / 2.f);
        m_glyph->setVisible(QBComfortMarks::aidShown());
        m_platform->addChild(m_glyph);
    }
    return true;
}

void QBTurret::showAid(bool shown) {
    if (m_glyph) {
        m_glyph->setVisible(shown);
    }
}

// Used by init and again by upgrade. The head is made before the battery because getHeight, passed
// to the battery, adds the head's height to the platform's. The battery starts lying flat, as both
// callers run while the turret is in the ground.
void QBTurret::addHeadAndBattery() {
    const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(m_type, m_level);
    m_head = QBFrameStrip::restSprite(row.headSprite.c_str());
    m_head->setAnchorPoint({0.5f, 0.f});
    m_battery = QBTurretBattery::create(this, m_type, m_level, getHeight());
    const float ph = m_platform->contentSize().height;
    m_battery->setPosition(0.f, ph * QBTurretsDB::batteryRise(m_type, m_level));
    m_battery->setRotation(kLying);
    // The head draws over the battery.
    m_topping->addChild(m_battery);
    m_topping->addChild(m_head);
}

float QBTurret::range() const {
    return QBTurretsDB::instance()->getTurretInfo(m_type, m_level).range;
}

float QBTurret::getWidth() const {
    return std::max(m_platform->contentSize().width, m_head->contentSize().width);
}

float QBTurret::getHeight() const {
    return m_platform->contentSize().height + m_head->contentSize().height;
}

void QBTurret::joinBattle(const QBBattleContext& battle) {
    m_battle = &battle;
    // The one callback serves both ways: the clock passes true to freeze the turret and false to
    // let it go on.
    m_onClock.join(battle.clock, [this](bool paused) { paused ? pauseTurret() : resumeTurret(); });
}

void QBTurret::moveRangeSensor(eng::Vec2 to) {
    if (m_rangeBody) {
        // Box2D does not allow SetTransform while the world is stepping, so this must not be
        // reached from inside a contact callback.
        m_rangeBody->SetTransform(QBLevelWorld::toMetres(to), 0.f);
    }
}

// ------------------------------------------------------------------------------- targets

void QBTurret::setTarget(QBEnemy* enemy) {
    // The reference keeps the ship alive until another target, or null, replaces it. The aim is
    // not reset here: attackTarget notices the change by the ship's tag.
    m_target = enemy;
}

void QBTurret::addPotentialTarget(QBEnemy* enemy) {
    if (!enemy || enemy->isDestroyed()) {
        return;
    }
    if (std::find(m_potential.begin(), m_potential.end(), enemy) == m_potential.end()) {
        m_potential.emplace_back(enemy);
    }
}

void QBTurret::removePotentialTarget(QBEnemy* enemy) {
    // Only the list changes. A ship that is also the current target stays so until
    // selectPotentialTarget or setTarget is called.
    std::erase_if(m_potential, [enemy](const eng::RefPtr<QBEnemy>& e) { return e == enemy; });
}

void QBTurret::selectPotentialTarget() {
    QBEnemy* best = nullptr;
    for (const eng::RefPtr<QBEnemy>& e : m_potential) {
        // The smallest x wins, and the strict comparison keeps the earlier ship on a tie: of ships
        // at 300, 120 and 120 the second is taken. An empty list leaves the turret with no target.
        if (!best || e->position().x < best->position().x) {
            best = e.get();
        }
    }
    setTarget(best);
}

// ------------------------------------------------------------------------------- aiming

void QBTurret::attackTarget() {
    switch (m_state) {
        case Upgrading:
        case Appearing:
        case Moving:
        case Removing:
            return;
        case Idle:
            // A salvo begun before a move can still be running on the battery once the turret is
            // Idle again; left alone, it would fire on and switch the state to Reloading.
            m_battery->stopAllActions();
            break;
        // The battery goes on following its target during the salvo and the reload. Its actions
        // must be left running here: stopping them would lose the callbacks that bring the state
        // back to Idle.
        case Firing:
        case Reloading:
            break;
    }
    QBEnemy* target = m_target.get();
    if (!target) {
        return;
    }
    const eng::Vec2 b = position() + m_topping->position() + m_battery->position();
    const eng::Vec2 t = target->position();
    const float direct = QBLeadSearch::direct(b, t);
    // The lead search runs only for a new target or after a salvo has been opened. In between, its
    // offset is kept and only the direct angle is followed, so the aim still moves with the ship
    // on every call.
    if (target->tag() != m_lastTargetTag || m_reaim) {
        m_lastTargetTag = target->tag();
        m_reaim = false;
        const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(m_type, m_level);
        m_aimOffset = QBLeadSearch::aimOffset({.battery = b,
                                               .target = t,
                                               .targetSpeed = target->speed(),
                                               .projectileSpeed = row.projectileSpeed,
                                               .screenWidth = layoutWidth()});
    }
    rotateAndFire(m_aimOffset - direct);
}

// Turns by at most one step a call and fires only once on the aim. With a step of 3, a battery at
// 0 and an aim of 7 goes to 3, then 6, then snaps to 7 and may fire in that same third call.
void QBTurret::rotateAndFire(float aim) {
    const float c = m_battery->rotation();
    const float step = m_battery->turnStep();
    if (c != aim) {
        // Within one step the battery snaps onto the aim; the gap of exactly one step snaps
        // too, or it would swing across the aim forever.
        if (std::fabs(c - aim) <= step) {
            m_battery->setRotation(aim);
        } else {
            m_battery->setRotation(c > aim ? c - step : c + step);
            return;
        }
    }
    // While Firing or Reloading the battery only tracks; a new salvo has to wait for Idle.
    if (m_state == Idle) {
        openFire();
    }
}

void QBTurret::openFire() {
    m_state = Firing;
    // Makes the next attackTarget search the lead afresh, since the ship has moved on since the
    // last search.
    m_reaim = true;
    m_battery->openFire();
}

void QBTurret::battery_OnStartReload() {
    // A salvo may end while the turret is already sinking. Its Upgrading, Moving or Removing state
    // must survive that, because platform_onHideComplete decides by it what happens next.
    if (m_state == Idle || m_state == Firing) {
        m_state = Reloading;
    }
}

void QBTurret::battery_OnCompleteReload() {
    // For the same reason, a reload that completes after the turret has begun to sink changes
    // nothing.
    if (m_state == Reloading) {
        m_state = Idle;
    }
}

void QBTurret::playHeadShotAnimation() {
    if (!m_headShot) {
        const auto& cannons = m_battery->cannons();
        const float delay = cannons.empty() ? 0.f : cannons.front()->shotDelay();
        // The delay between two shots is shared out over the strip's frames, so the animation is
        // paced to the first cannon's shots.
        m_headShot = QBFrameStrip::shotAnimation(m_head->texture(), delay / QBFrameStrip::kFrames);
    }
    if (!m_headShot) {
        return;
    }
    // Shots can follow each other before the animation has ended, so the old one is stopped rather
    // than left to run beside the new one.
    m_head->stopActionByTag(kHeadShotTag);
    eng::Action* shot = eng::Animate::create(m_headShot);
    shot->setTag(kHeadShotTag);
    m_head->runAction(shot);
}

// ------------------------------------------------------------------------------- rising

void QBTurret::show() {
    stopAllActions();
    // Brings the sensor back from its lift after an upgrade, or over to the new place after a
    // move. At the first rise the state is Appearing and the sensor is left where it was put.
    if (m_state == Upgrading || m_state == Moving) {
        moveRangeSensor(position());
    }
    const float move = kPlatformMove;
    m_platform->runAction(eng::Sequence::make(
        easedMove(move, {0.f, 0.f}), eng::CallFunc::create([this] { platform_onShowComplete(); })));
    // The topping first rises to the platform's foot, still behind the platform, and climbs out of
    // it in the next stage.
    m_topping->runAction(easedMove(move, {0.f, 0.f}));
}

void QBTurret::platform_onShowComplete() {
    m_platform->stopAllActions();
    m_topping->stopAllActions();
    const float move = kToppingMove;
    // A platform 40 high gives a rest height of 28.
    const eng::Vec2 rest{0.f, m_platform->contentSize().height * kToppingRest};
    m_topping->runAction(
        eng::Sequence::make(eng::EaseOut::create(eng::MoveTo::create(move, rest), kEaseRate),
                            eng::CallFunc::create([this] { topping_onShowComplete(); })));
    m_battery->turnTo(kUpright, move);
}

void QBTurret::topping_onShowComplete() {
    m_topping->stopAllActions();
    // The turn ends with the move, but may be stopped just before its last step.
    m_battery->stopTurning();
    m_battery->setRotation(kUpright);
    // From here the turret can be selected and can fire.
    m_state = Idle;
    if (m_sparks) {
        removeChild(m_sparks, true);
        m_sparks = nullptr;
    }
    // Ships met during the rise were only collected; the target is chosen from them now.
    selectPotentialTarget();
}

// ------------------------------------------------------------------------------- sinking

void QBTurret::hide() {
    // The battery keeps its salvo: shots already due still fly while the turret sinks.
    stopAllActions();
    m_topping->stopAllActions();
    m_platform->stopAllActions();
    const float move = kToppingMove;
    const float ph = m_platform->contentSize().height;
    const float hh = m_head->contentSize().height;
    // Lowers the head until its top is level with the platform's: with a platform of 40 and a head
    // of 25 the topping stops at 15, and the head spans 15 to 40 behind the platform.
    m_topping->runAction(
        eng::Sequence::make(eng::MoveTo::create(move, {0.f, ph - hh}),
                            eng::CallFunc::create([this] { topping_onHideComplete(); })));
    m_battery->turnTo(kLying, move);
}

void QBTurret::topping_onHideComplete() {
    m_topping->stopAllActions();
    m_battery->stopTurning();
    m_battery->setRotation(kLying);
    const float move = kPlatformMove;
    m_platform->runAction(
        eng::Sequence::make(easedMove(move, {0.f, -m_platform->contentSize().height}),
                            eng::CallFunc::create([this] { platform_onHideComplete(); })));
    // Topping and platform travel the same distance, the platform's height, so they sink as one:
    // with heights 40 and 25 the topping goes from 15 to -25 and the platform from 0 to -40.
    m_topping->runAction(easedMove(move, {0.f, -m_head->contentSize().height}));
}

void QBTurret::platform_onHideComplete() {
    m_platform->stopAllActions();
    m_topping->stopAllActions();
    // The turret is now out of sight, so it can change its parts or its place unseen.
    switch (m_state) {
        case Upgrading:
            upgrade();
            break;
        case Moving:
            if (m_slot) {
                // Must come before show, which moves the sensor to the turret's position.
                setPosition(m_slot->position());
            }
            show();
            break;
        case Removing:
            if (m_battle) {
                // Removal can drop the last reference to the turret, so nothing of it is touched
                // afterwards.
                m_battle->field.removeTurret(this);
            }
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------------------- upgrade, move,
// sale

void QBTurret::startUpgrade() {
    // Set first, so that attackTarget does nothing from now on and the end of the sinking leads to
    // upgrade.
    m_state = Upgrading;
    // Far above the screen every ship ends its contact, and the turret lets its targets go.
    moveRangeSensor(position() + eng::Vec2(0.f, kUpgradeSensorLift));
    hide();
}

// Swaps the head and battery for the next level's while the turret is in the ground, then starts
// the bar that holds it there. The level goes up without a check, so the caller must make sure
// that a next level exists.
void QBTurret::upgrade() {
    setTarget(nullptr);
    m_topping->removeAllChildren(true);
    ++m_level;
    // The cached animation was built from the old head's texture and the old cannons' delay; the
    // next shot builds a new one.
    m_headShot = nullptr;
    addHeadAndBattery();
    m_topping->setPosition(0.f, -m_head->contentSize().height);

    m_sparks = QBParticleSparks::createWithTotalParticles(QBParticleSparks::kUpgradeParticles);
    if (m_sparks) {
        m_sparks->setPosition(0.f, 0.f);
        addChild(m_sparks);
    }
    m_upgradeBar =
        QBProgressBar::create(kUpgradeBarWidth, kUpgradeBarHeight, QBProgressBar::BorderThin);
    m_upgradeBar->setValueBarColor(kUpgradeBarColour);
    m_upgradeBar->setPosition(-kUpgradeBarWidth / 2.f,
                              kUpgradeBarHeight + m_platform->contentSize().height);
    m_upgradeBar->setValue(0.f);
    addChild(m_upgradeBar);
    // The tick is scheduled on the bar itself, which is among clockedParts, so pausing the turret
    // also holds the upgrade.
    m_upgradeBar->schedule([this](float) { updateUpgrade(); }, kUpgradeTick, kUpgradeTickKey);
    // Passing the turret's own level as the limit leaves no higher level allowed, which takes the
    // icon away during the upgrade.
    checkShowUpgradeAvailable(m_level);
}

void QBTurret::updateUpgrade() {
    // Ten ticks of 0.1 fill the bar from 0, and the eleventh finds it full and starts the rise,
    // about 1.1 seconds after the upgrade began.
    if (m_upgradeBar->value() >= 1.f - kBarFullTolerance) {
        m_upgradeBar->unschedule(kUpgradeTickKey);
        removeChild(m_upgradeBar, true);
        m_upgradeBar = nullptr;
        show();
        return;
    }
    m_upgradeBar->setValue(m_upgradeBar->value() + kUpgradeStep);
}

void QBTurret::moveTo(QBTurretSlot* slot) {
    // The turret sinks where it stands and takes the new slot's position only once hidden; until
    // then its sensor stays at the old place too.
    m_slot = slot;
    m_state = Moving;
    setTarget(nullptr);
    hide();
}

void QBTurret::remove() {
    m_state = Removing;
    hide();
}

// ------------------------------------------------------------------------------- icon, pause

void QBTurret::checkShowUpgradeAvailable(int maxLevelAllowed) {
    const bool available = QBTurretsDB::instance()->canUpgrade(
        m_type, m_level, maxLevelAllowed, QBPlayerInfo::instance()->moneyTotal());
    // The icon's presence is compared with the answer, so repeated calls neither add a second icon
    // nor remove one twice.
    if (available && !m_upgradeIcon) {
        m_upgradeIcon = QBUiArt::sprite(kUpgradeIcon);
        if (m_upgradeIcon) {
            m_upgradeIcon->setAnchorPoint({1.f, 0.5f});
            // The platform is centred on x 0, so half its width puts the icon's right edge on the
            // platform's right edge.
            m_upgradeIcon->setPosition(m_platform->contentSize().width / 2.f,
                                       m_upgradeIcon->contentSize().height);
            addChild(m_upgradeIcon, kIconZ);
        }
    } else if (!available && m_upgradeIcon) {
        removeChild(m_upgradeIcon, true);
        m_upgradeIcon = nullptr;
    }
}

std::array<eng::Node*, 4> QBTurret::clockedParts() const {
    return {m_platform.get(), m_topping.get(), m_battery.get(), m_upgradeBar.get()};
}

void QBTurret::pauseTurret() {
    for (eng::Node* part : clockedParts()) {
        // The upgrade bar's entry is null except during an upgrade.
        if (part) {
            part->pause();
        }
    }
}

void QBTurret::resumeTurret() {
    for (eng::Node* part : clockedParts()) {
        if (part) {
            part->resume();
        }
    }
}
