#include "battle/QBLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/QBAppSettings.h"
#include "app/QBRandomSeed.h"
#include "app/QBSoundManager.h"
#include "battle/QBBase.h"
#include "battle/QBBaseDamageExplosion.h"
#include "battle/QBEnemy.h"
#include "battle/QBFreeModeManager.h"
#include "battle/QBLevelDump.h"
#include "battle/QBLevelOutcome.h"
#include "battle/QBProjectile.h"
#include "battle/QBRandomDraw.h"
#include "battle/QBTurret.h"
#include "battle/QBTurretBattery.h"
#include "battle/QBTurretCannon.h"
#include "battle/QBTurretSlot.h"
#include "battle/QBWaveManager.h"
#include "catalog/QBLevelInfo.h"
#include "catalog/QBLevelsHelper.h"
#include "catalog/QBTurretsDB.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "progress/QBPlayerInfo.h"
#include "progress/QBStockRewards.h"
#include "services/ox/Ads.h"
#include "ui/hud/QBLevelGui.h"
#include "ui/hud/QBNewTurretsWindow.h"
#include "ui/hud/QBTutorialWindow.h"

QBLevel* QBLevel::m_instance = nullptr;

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kBannerGrow = 0.5f;
constexpr float kBannerHold = 1.5f;
constexpr float kShakeStep = 0.1f;
constexpr float kLeaveShake = 0.1f;  // every enemy that leaves play shakes the level this much
const char* const kBackgroundImage = "background_up.png";
const char* const kRectImage = "rect.png";

std::string levelKey(int pack, int index) {
    return std::to_string(pack) + "_" + std::to_string(index);
}

// The logged event of a level's start or end, with the level's key and, on a victory, its
// status as parameters.
void logLevelEvent(const std::string& event, const std::string& key, const char* status = nullptr) {
    ox::Ads* ads = ox::Ads::shared();
    ads->putFlurryParam("level", key);
    if (status) {
        ads->putFlurryParam("level status", status);
    }
    ads->logFlurryWithParams(event);
}

const char* statusName(int status) {
    switch (status) {
        case QBLevelInfo::OneStar:
            return "1 star";
        case QBLevelInfo::TwoStars:
            return "2 stars";
        case QBLevelInfo::ThreeStars:
            return "3 stars";
        case QBLevelInfo::Perfect:
            return "perfect";
        default:
            return "";
    }
}

template <typename T>
void erase(std::vector<eng::RefPtr<T>>& list, const T* item) {
    std::erase_if(list, [item](const eng::RefPtr<T>& e) { return e.get() == item; });
}

eng::Sprite* blackStrip(eng::Size size, eng::Vec2 anchor, eng::Vec2 at) {
    eng::Sprite* strip = eng::Sprite::create(kRectImage);
    if (!strip) {
        return nullptr;
    }
    const eng::Size tex = strip->contentSize();
    strip->setColor({0, 0, 0});
    strip->setAnchorPoint(anchor);
    strip->setPosition(at);
    strip->setScaleX(tex.width > 0.f ? size.width / tex.width : 0.f);
    strip->setScaleY(tex.height > 0.f ? size.height / tex.height : 0.f);
    return strip;
}

}  // namespace

// ------------------------------------------------------------------------------- factories

QBLevel* QBLevel::levelOf(const eng::Node* node) {
    for (eng::Node* n = node ? node->parent() : nullptr; n; n = n->parent()) {
        if (auto* level = dynamic_cast<QBLevel*>(n)) {
            return level;
        }
    }
    return nullptr;
}

QBLevel* QBLevel::create(int pack, int levelIndex, bool freeMode) {
    return eng::makeAutoreleased<QBLevel>(pack, levelIndex, freeMode);
}

eng::Scene* QBLevel::scene(int pack, int levelIndex) {
    QBLevel* level = create(pack, levelIndex, false);
    if (!level) {
        return nullptr;
    }
    eng::Scene* scene = QBScene::sceneWith(level);
    QBScene::enterSceneType(QBAppSettings::SceneLevel);
    ox::Ads::shared()->apptentiveEngage("level_started");
    logLevelEvent("Level Started", levelKey(pack, levelIndex));
    return scene;
}

eng::Scene* QBLevel::freeModeScene() {
    QBLevel* level = create(kFreeModePack, kFreeModeIndex, true);
    if (!level) {
        return nullptr;
    }
    eng::Scene* scene = QBScene::sceneWith(level);
    QBScene::enterSceneType(QBAppSettings::SceneLevel);
    return scene;
}

void QBLevel::restart() {
    eng::Scene* next = m_freeMode ? freeModeScene() : scene(m_pack, m_levelIndex);
    if (next) {
        eng::Director::instance().replaceScene(next);
    }
}

void QBLevel::gotoNextLevel() {
    const auto position = QBLevelsHelper::instance()->nextLevel(m_pack, m_levelIndex);
    if (eng::Scene* next = position ? scene(position->first, position->second) : nullptr) {
        eng::Director::instance().replaceScene(next);
    }
}

// ------------------------------------------------------------------------------- creation

bool QBLevel::init(int pack, int levelIndex, bool freeMode) {
    if (!QBScene::init()) {
        return false;
    }
    m_pack = pack;
    m_levelIndex = levelIndex;
    m_freeMode = freeMode;
    m_levelScale = 1;

    // A position the catalogue does not have makes no level (nothing is stored for it).
    QBLevelsHelper* levels = QBLevelsHelper::instance();
    m_info = freeMode ? levels->getFreeModeInfo() : levels->getLevelInfo(pack, levelIndex);
    if (!m_info) {
        eng::log("level %d:%d does not exist", pack, levelIndex);
        return false;
    }
    m_instance = this;
    QBLevelDump::install();
    QBPlayerInfo* player = QBPlayerInfo::instance();
    if (!freeMode) {
        player->packIndex(pack);
    }
    const eng::Size visible = eng::Director::instance().visibleSize();
    m_laneTop = 0.9f * visible.height;

    player->setMoney(m_info->money());
    player->setLevelScore(0);
    m_slotPrice = m_info->slotPrice();
    m_killed = 0;
    m_freeSlots = m_info->freeSlots();

    initB2World();
    addBg();
    for (eng::Node** layer : {&m_actorsNode, &m_turretsNode, &m_interfaceNode, &m_baseNode}) {
        *layer = eng::Node::create();
        addChild(*layer);
    }
    addBase();

    m_gui = QBLevelGui::create(m_interfaceNode);
    if (!m_gui) {
        return false;
    }
    addChild(m_gui);
    m_gui->updateMoney(player->moneyTotal());
    m_gui->updateScore(player->levelScore());
    m_gui->updateFreeSlots(m_freeSlots);
    player->setObserver(this);

    createB2Walls();
    scheduleUpdate();
    m_seed = QBRandomSeed::seedGenerator();

    if (freeMode) {
        m_freeModeManager = QBFreeModeManager::create(m_gui->addTimer(),
                                                      [this](int type) { addFreeModeEnemy(type); });
        if (!m_freeModeManager) {
            return false;
        }
        addChild(m_freeModeManager);
    } else {
        m_waveManager = std::make_unique<QBWaveManager>(this, this);
        m_waveManager->start(m_info->waves());
    }
    for (const QBLevelInfo::PredefinedTurret& t : m_info->predefinedTurrets()) {
        addTurretToSlot(t.type, t.slot, t.level);
    }
    m_gui->showNextWaveButton();
    addBlackAreasOutBorders();
    if (!freeMode) {
        openStartWindows();
    }
    setTouchEnabled(true);
    return true;
}

void QBLevel::onEnter() {
    QBScene::onEnter();
    m_enteredAtFrame = eng::Director::instance().frameCount();
}

QBLevel::~QBLevel() {
    if (m_world) {
        pauseLevel();
    }
    m_base.reset();
    m_waveManager.reset();
    unscheduleUpdate();
    m_turretToRemove = nullptr;
    m_turrets.clear();
    m_enemies.clear();
    m_projectilesToRemove.clear();
    m_enemiesToRemove.clear();
    m_homingProjectiles.clear();
    m_shakeActions = nullptr;
    if (m_world) {
        // Deleting the world reports nothing to the listener, but be sure of it.
        m_world->world().SetContactListener(nullptr);
        m_world.reset();
    }
    QBPlayerInfo* player = QBPlayerInfo::instance();
    if (player->observer() == this) {
        player->setObserver(nullptr);
    }
    if (m_instance == this) {
        m_instance = nullptr;
    }
    // A restart or the next level is built before this one goes, so m_instance may already
    // name the new level: the kills of this one are saved all the same.
    player->saveAchievements();
}

void QBLevel::initB2World() {
    routeContacts();
    m_contactListener.setRouter(&m_contactRouter);
    m_world = std::make_unique<QBLevelWorld>(&m_contactListener);
}

void QBLevel::addBg() {
    eng::Sprite* bg = eng::Sprite::create(kBackgroundImage);
    if (!bg) {
        return;
    }
    const eng::Size win = eng::Director::instance().visibleSize();
    const eng::Size tex = bg->contentSize();
    if (tex.width <= 0.f || tex.height <= 0.f) {
        return;
    }
    // The smallest whole scale that covers the window.
    int e = std::min(static_cast<int>(tex.width / win.width),
                     static_cast<int>(tex.height / win.height));
    while (e * tex.width < win.width || e * tex.height < win.height) {
        ++e;
    }
    bg->setScale(static_cast<float>(e));
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(win.width / 2.f, win.height / 2.f);
    addChild(bg);
}

void QBLevel::addBase() {
    const eng::Size visible = eng::Director::instance().visibleSize();
    m_base = std::make_unique<QBBase>(*this, *m_world, m_baseNode, visible);
    m_levelScale = m_base->levelScale();
    m_turrets.clear();
    m_laneBottom = m_base->layout().laneBottom;
}

void QBLevel::createB2Walls() {
    // On short screens a wall 0.3 H above the top edge would overlap the highest meteors a
    // strike launches and swallow part of every strike.
    const eng::Size v = eng::Director::instance().visibleSize();
    m_world->createWalls(v, QBMeteorStrike::highestTop(v.height, m_levelScale));
}

void QBLevel::addBlackAreasOutBorders() {
    const eng::Size v = eng::Director::instance().visibleSize();
    const float W = v.width;
    const float H = v.height;
    const float M = getMaxShakeOffset();
    eng::Sprite* strips[] = {
        blackStrip({W + 2.f * M, M}, {0.5f, 0.f}, {W / 2.f, H}),
        blackStrip({W + 2.f * M, M}, {0.5f, 1.f}, {W / 2.f, 0.f}),
        blackStrip({M, H}, {1.f, 0.5f}, {0.f, H / 2.f}),
        blackStrip({M, H}, {0.f, 0.5f}, {W, H / 2.f}),
    };
    for (eng::Sprite* strip : strips) {
        if (strip) {
            addChild(strip);
        }
    }
}

void QBLevel::openStartWindows() {
    // A level that teaches opens its first tutorial page, and the page that ends the lesson
    // shows the banner as it closes; any other level shows the banner at once.
    const int page = QBTutorialWindow::pageOnStart(m_pack, m_levelIndex);
    if (QBTutorialWindow* tutorial = page ? QBTutorialWindow::createPage(page) : nullptr) {
        m_gui->openInTurn(tutorial);
    } else {
        showLevelInfoOnStart();
    }
    // One notice for each turret the level makes available, one after the other and after
    // the tutorial, which teaches what the notices take for granted (building turrets).
    for (const auto& [type, level] : m_info->newTurrets()) {
        m_gui->openInTurn(QBNewTurretsWindow::create(type, level));
    }
}

// ------------------------------------------------------------------------------- the frame

void QBLevel::update(float dt) {
    if (!m_paused) {
        const int ticks = m_world->step(dt * m_gameSpeed);
        syncNodesWithBodies();
        flushRemovedProjectiles();
        flushRemovedEnemies();
        for (size_t i = 0; i < m_turrets.size(); ++i) {
            if (m_turrets[i]->target()) {
                m_turrets[i]->attackTarget();
            }
        }
        steerHomingProjectiles(ticks);
        // A ship may have brought the base down in this very step: the run ended there, and
        // the lose window has paused the level already.
        if (m_freeModeManager && !m_paused && m_base->health() > 0.f) {
            m_freeModeManager->update(dt * m_gameSpeed);
        }
    }
    removePendingTurret();
}

void QBLevel::syncNodesWithBodies() {
    m_world->forEachMovingBody([](eng::Node* node, b2Body* body) {
        node->setPosition(QBLevelWorld::toPoints(body->GetPosition()));
        node->setRotation(-(body->GetAngle() * kRadToDeg));
    });
}

void QBLevel::flushRemovedProjectiles() {
    bool homingGone = false;
    for (const eng::RefPtr<QBProjectile>& p : m_projectilesToRemove.take()) {
        if (p->isHoming()) {
            p->stopAllActions();
            homingGone = true;
        }
        m_world->destroyBody(p->body());
        p->setBody(nullptr);
        m_actorsNode->removeChild(p, true);
    }
    // One pass for the whole batch: the removed ones are those left without a body.
    if (homingGone) {
        std::erase_if(m_homingProjectiles,
                      [](const eng::RefPtr<QBProjectile>& p) { return !p->body(); });
    }
}

void QBLevel::flushRemovedEnemies() {
    const std::vector<eng::RefPtr<QBEnemy>> queued = m_enemiesToRemove.take();
    if (queued.empty()) {
        return;
    }
    for (const eng::RefPtr<QBEnemy>& e : queued) {
        m_world->destroyBody(e->body());
        e->setBody(nullptr);
        m_actorsNode->removeChild(e, true);
    }
    // One pass for the whole batch, then one check: the wave can only end once the last of
    // them is gone, which is what a check after each would find too.
    std::erase_if(m_enemies, [](const eng::RefPtr<QBEnemy>& e) { return !e->body(); });
    checkAliveEnemies();
}

void QBLevel::steerHomingProjectiles(int ticks) {
    // By index: a projectile may queue its own removal, which leaves this list as it is.
    for (size_t i = 0; i < m_homingProjectiles.size(); ++i) {
        m_homingProjectiles[i]->steer(ticks);
    }
}

void QBLevel::removePendingTurret() {
    if (!m_turretToRemove) {
        return;
    }
    const eng::RefPtr<QBTurret> turret = m_turretToRemove;
    m_turretToRemove = nullptr;
    ++m_freeSlots;
    m_gui->updateFreeSlots(m_freeSlots);
    m_gui->updateSlots(0);
    if (QBTurretSlot* slot = turret->slot()) {
        slot->put(nullptr);
    }
    m_world->destroyBody(turret->rangeBody());
    turret->setRangeBody(nullptr);
    m_turretsNode->removeChild(turret, true);
    erase(m_turrets, turret.get());
}

// ------------------------------------------------------------------------------- contacts

void QBLevel::routeContacts() {
    using W = QBLevelWorld;
    m_contactRouter.route(W::Projectile, W::Enemy, [this](eng::Node* p, eng::Node* e) {
        onProjectileHitsEnemy(static_cast<QBProjectile*>(p), static_cast<QBEnemy*>(e));
    });
    m_contactRouter.route(W::Projectile, W::Wall, [this](eng::Node* p, eng::Node*) {
        removeProjectile(static_cast<QBProjectile*>(p));
    });
    m_contactRouter.route(W::Enemy, W::Wall, [this](eng::Node* e, eng::Node*) {
        onEnemyReachesWall(static_cast<QBEnemy*>(e));
    });
    m_contactRouter.route(W::Enemy, W::Base, [this](eng::Node* e, eng::Node*) {
        onEnemyReachesBase(static_cast<QBEnemy*>(e));
    });
    m_contactRouter.route(
        W::Enemy, W::TurretRange,
        [](eng::Node* e, eng::Node* t) {
            auto* turret = static_cast<QBTurret*>(t);
            turret->addPotentialTarget(static_cast<QBEnemy*>(e));
            if (!turret->target()) {
                turret->selectPotentialTarget();
            }
        },
        [](eng::Node* e, eng::Node* t) {
            auto* turret = static_cast<QBTurret*>(t);
            turret->removePotentialTarget(static_cast<QBEnemy*>(e));
            turret->selectPotentialTarget();
        });
}

bool QBLevel::isQueued(const QBProjectile* projectile) const {
    return m_projectilesToRemove.contains(projectile);
}

bool QBLevel::isQueued(const QBEnemy* enemy) const {
    return m_enemiesToRemove.contains(enemy);
}

void QBLevel::onProjectileHitsEnemy(QBProjectile* p, QBEnemy* enemy) {
    // A ship already leaving the field (it reached the base or a border in this step) takes no
    // more hits either: it must not be paid for after it has done its damage.
    if (!p || !enemy || enemy->isDestroyed() || isQueued(p) || isQueued(enemy)) {
        return;
    }
    enemy->setDamage(p->damage(), p->type());
    if (p->type() == QBProjectile::Meteor || p->type() == QBProjectile::Mine) {
        showExplosion(p->position(), static_cast<float>(m_levelScale));
    }
    m_projectilesToRemove.add(p);
    if (p->type() == QBProjectile::Mine) {
        m_minefield.mineExploded();
    }
}

void QBLevel::onEnemyReachesWall(QBEnemy* enemy) {
    if (!enemy || isQueued(enemy)) {
        return;
    }
    if (!enemy->isDestroyed()) {
        onEnemyBeginDestroy(enemy);
    }
    m_enemiesToRemove.add(enemy);
}

void QBLevel::onEnemyReachesBase(QBEnemy* enemy) {
    if (!enemy || isQueued(enemy)) {
        return;
    }
    // Queued first: the defeat that the damage may cause must already see it leaving.
    m_enemiesToRemove.add(enemy);
    if (!enemy->isDestroyed()) {
        m_base->setDamage(enemy->baseDamage());
        m_base->showDamageFromEnemy(enemy);
        onEnemyBeginDestroy(enemy);
    }
}

// ------------------------------------------------------------------------------- enemies

void QBLevel::addEnemy(int type) {
    const int r = eng::Random::next();
    QBEnemy* e = QBEnemy::create(type, m_base->speedUnit());
    if (!e) {
        return;
    }
    const float scale = static_cast<float>(m_levelScale);
    e->setScale(scale);
    const float h = m_laneTop - m_laneBottom;
    const float y = m_laneBottom + h * e->spawnMin() +
                    static_cast<float>(r % 10) / 10.f * (e->spawnMax() - e->spawnMin()) * h;
    const float x = eng::Director::instance().visibleSize().width + e->getWidth() * scale / 2.f;
    e->setPosition(x, y);
    m_actorsNode->addChild(e);
    m_enemies.emplace_back(e);

    b2Body* body = m_world->createBox(b2_dynamicBody, {x, y},
                                      {e->getWidth() * scale / 2.f, e->getHeight() * scale / 2.f},
                                      QBLevelWorld::Enemy, e);
    e->setBody(body);
    body->ApplyLinearImpulseToCenter({-e->speed() * P_2_M, 0.f}, true);
}

void QBLevel::onEnemyBeginDestroy(QBEnemy* e) {
    for (size_t i = 0; i < m_turrets.size(); ++i) {
        QBTurret* t = m_turrets[i];
        t->removePotentialTarget(e);
        if (t->target() == e) {
            t->selectPotentialTarget();
        }
    }
    shakeLevel(kLeaveShake);
    if (e->isDestroyed()) {
        ++m_killed;
        QBPlayerInfo::instance()->addMoney(e->reward());
        checkTurretsForUpgradesAvailable();
    }
    for (const eng::RefPtr<QBProjectile>& p : m_homingProjectiles) {
        if (p->getTarget() == e) {
            p->setTarget(nullptr);
        }
    }
    if (m_base->health() > 0.f) {
        checkAliveEnemies();
    }
}

void QBLevel::onEnemyEndDestroy(QBEnemy* e) {
    m_enemiesToRemove.add(e);
}

void QBLevel::checkAliveEnemies() {
    if (m_freeMode || !m_waveManager || m_won) {
        return;
    }
    if (!m_enemies.empty() || m_waveManager->nEnemiesInQueue() != 0) {
        return;
    }
    const bool standing = m_base->health() > 0.f;
    if (m_waveManager->hasWavesLeft() && standing) {
        m_gui->showNextWaveButton();
        // Once only: a base repair between the waves checks again and must not teach again.
        const int page = QBTutorialWindow::pageAfterFirstWave(m_pack, m_levelIndex);
        if (page && m_waveManager->wavesStarted() == 1 && !m_firstWavePageShown) {
            m_firstWavePageShown = true;
            m_gui->openInTurn(QBTutorialWindow::createPage(page));
        }
    } else if (standing) {
        onLevelWon();
    }
}

void QBLevel::onLevelWon() {
    m_won = true;
    const std::string key = levelKey(m_pack, m_levelIndex);
    const QBLevelOutcome outcome =
        QBLevelOutcome::compute(m_killed, m_waveManager->enemiesTotal(), m_base->health(),
                                m_base->maxHealth(), QBPlayerInfo::instance()->money());
    ox::Ads::shared()->apptentiveEngage("level_" + key + "_won");
    logLevelEvent("Level Won", key, statusName(outcome.status));
    QBPlayerInfo* player = QBPlayerInfo::instance();
    player->saveGame(m_pack, m_levelIndex, outcome.status, outcome.score);
    const QBEarnedStocks earned = QBStockRewards::grantForWin(m_pack, m_levelIndex, outcome.status);
    // The window shows these very figures, so its total is the score just saved.
    m_gui->showLevelFinalScreen(outcome, earned);
}

void QBLevel::onBaseDestroyed() {
    if (m_freeMode) {
        // The base reports its fall once, so the run's score is offered to the record once.
        QBPlayerInfo::instance()->submitFreeModeScore(m_freeModeManager->score());
        m_gui->showLevelLoseWindow(m_freeModeManager->secondsSurvived());
        return;
    }
    const std::string key = levelKey(m_pack, m_levelIndex);
    ox::Ads::shared()->apptentiveEngage("level_" + key + "_lost");
    m_gui->showLevelLoseWindow(0);
    logLevelEvent("Level Lost", key);
}

void QBLevel::startNextWave() {
    m_gui->hideNextWaveButton();
    if (m_freeMode) {
        m_freeModeManager->start();
        return;
    }
    m_waveManager->startNextWave();
    showWaveInfo();
}

// ------------------------------------------------------------------------------- projectiles

void QBLevel::launchProjectile(QBProjectile* p, eng::Vec2 position, float angleRadians) {
    p->setPosition(position);
    m_actorsNode->addChild(p);
    const eng::Size size = p->contentSize();
    b2Body* body = m_world->createBox(
        b2_dynamicBody, position, {size.width * p->scaleX() / 2.f, size.height * p->scaleY() / 2.f},
        QBLevelWorld::Projectile, p, angleRadians);
    p->setBody(body);
}

void QBLevel::addProjectile(QBTurret* turret, QBTurretCannon* cannon) {
    if (m_paused || !turret || !cannon) {
        return;
    }
    QBProjectile* p = cannon->createProjectile(m_base->speedUnit());
    if (!p) {
        return;
    }
    p->setScale(static_cast<float>(m_levelScale));
    if (p->isHoming()) {
        p->setTarget(turret->target());
    }
    const float batteryRotation = turret->battery()->rotation();
    const float angle = p->isHoming() ? 0.f : -(batteryRotation + cannon->rotation()) / kRadToDeg;
    launchProjectile(p, cannon->getProjStartPos(), angle);
    if (p->isHoming()) {
        m_homingProjectiles.emplace_back(p);
    } else {
        const float beta = (batteryRotation - 90.f) / kRadToDeg;
        const float impulse = p->speed() * P_2_M;
        p->body()->ApplyLinearImpulseToCenter({std::cos(beta) * impulse, std::sin(-beta) * impulse},
                                              true);
    }
    if (p->type() == QBProjectile::Rocket) {
        p->startSmokeTracing();
    }
    QBSoundManager::instance()->playProjectileEffect(p->type(), turret->level(),
                                                     p->convertToWorldSpace({0, 0}).x);
}

void QBLevel::removeProjectile(QBProjectile* p) {
    m_projectilesToRemove.add(p);
}

void QBLevel::selfDestructRocket(QBProjectile* p) {
    const float scale =
        m_levelScale < 2 ? static_cast<float>(m_levelScale) : static_cast<float>(m_levelScale / 2);
    showExplosion(p->position(), scale);
    removeProjectile(p);
}

void QBLevel::addRocketTrace(eng::Node* trace) {
    m_actorsNode->addChild(trace);
}

void QBLevel::removeRocketTrace(eng::Node* trace) {
    trace->stopAllActions();
    m_actorsNode->removeChild(trace, true);
}

std::vector<QBProjectile*> QBLevel::projectiles() {
    std::vector<QBProjectile*> out;
    for (b2Body* body = m_world->world().GetBodyList(); body; body = body->GetNext()) {
        const b2Fixture* f = body->GetFixtureList();
        if (f && QBLevelWorld::categoryOf(f) == QBLevelWorld::Projectile) {
            if (auto* p = static_cast<QBProjectile*>(QBLevelWorld::nodeOf(body))) {
                out.push_back(p);
            }
        }
    }
    return out;
}

// ------------------------------------------------------------------------------- turrets

void QBLevel::addTurretToSlot(int type, int slotIndex, int level) {
    QBTurretSlot* slot = m_gui->getSlot(slotIndex);
    if (!slot) {
        return;
    }
    QBTurret* t = QBTurret::create(type, level);
    if (!t) {
        return;
    }
    slot->put(t);
    t->setSlot(slot);
    t->setScale(static_cast<float>(m_levelScale));
    t->setPosition(slot->position());
    m_turretsNode->addChild(t);
    m_turrets.emplace_back(t);
    createTurretRangeSensor(t);
    t->show();
    if (m_freeSlots > 0) {
        --m_freeSlots;
    }
    m_gui->updateFreeSlots(m_freeSlots);
    m_gui->updateSlots(0);
    t->checkShowUpgradeAvailable(maxTurretLevelAvailable(type));
}

void QBLevel::createTurretRangeSensor(QBTurret* t) {
    const float halfWidth = t->range() * m_base->speedUnit() * 0.5f;
    const float halfHeight = eng::Director::instance().visibleSize().height;
    t->setRangeBody(m_world->createBox(b2_staticBody, t->position(), {halfWidth, halfHeight},
                                       QBLevelWorld::TurretRange, t));
}

void QBLevel::removeTurret(QBTurret* t) {
    m_turretToRemove = t;
}

void QBLevel::upgradeTurret(QBTurret* t) {
    if (t) {
        t->startUpgrade();
    }
}

int QBLevel::maxTurretLevelAvailable(int type) const {
    return m_info->maxTurretLevel(type);
}

void QBLevel::checkTurretsForUpgradesAvailable() {
    for (size_t i = 0; i < m_turrets.size(); ++i) {
        m_turrets[i]->checkShowUpgradeAvailable(maxTurretLevelAvailable(m_turrets[i]->type()));
    }
}

void QBLevel::enableTurretsTouch() {
    m_turretsTouchDisabled = false;
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        t->setTouchEnabled(true);
    }
}

void QBLevel::disableTurretsTouch() {
    m_turretsTouchDisabled = true;
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        t->setTouchEnabled(false);
    }
}

void QBLevel::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty() || m_turretsTouchDisabled) {
        return;
    }
    const eng::Vec2 at = touches.front()->location();
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        const float halfWidth = t->getWidth() * t->scaleX() / 2.f;
        const eng::Vec2 p = t->position();
        if (at.x > p.x - halfWidth && at.x < p.x + halfWidth && at.y > position().y &&
            at.y < p.y + t->getHeight() * t->scaleY()) {
            selectTurret(t);
            return;
        }
    }
}

void QBLevel::selectTurret(QBTurret* t) {
    if (!t->isSelectable()) {
        return;
    }
    if (m_gui->m_state == QBLevelGui::StateFree) {
        m_gui->showTurretMenu(t);
    } else if (m_gui->m_state == QBLevelGui::StateMovingTurret) {
        m_gui->turretSlotPressed(t->slot());
    }
}

// ------------------------------------------------------------------------------- pausing

void QBLevel::pauseLevel() {
    m_paused = true;
    if (m_waveManager) {
        m_waveManager->pauseManager();
    }
    if (m_freeModeManager) {
        m_freeModeManager->pauseManager();
    }
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        t->pauseTurret();
    }
}

void QBLevel::resumeLevel() {
    m_paused = false;
    resume();
    if (m_waveManager) {
        m_waveManager->resumeManager();
    }
    if (m_freeModeManager) {
        m_freeModeManager->resumeManager();
    }
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        t->resumeTurret();
    }
}

// ------------------------------------------------------------------------------- banners

eng::Label* QBLevel::showBanner(const std::string& text, eng::Vec2 at, float startScale) {
    eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath);
    if (!label) {
        return nullptr;
    }
    const float ls = static_cast<float>(m_levelScale);
    label->setColor({255, 255, 255});
    label->setScale(startScale);
    label->setOpacity(0);
    label->setPosition(at);
    m_actorsNode->addChild(label);
    // Gone once faded out, so finished banners do not pile up on the field.
    label->runAction(
        eng::Sequence::make(eng::Spawn::make(eng::ScaleTo::create(kBannerGrow, 2.f * ls),
                                             eng::FadeTo::create(kBannerGrow, 255)),
                            eng::DelayTime::create(kBannerHold),
                            eng::Spawn::make(eng::ScaleTo::create(kBannerGrow, 2.f * ls - 1.f),
                                             eng::FadeTo::create(kBannerGrow, 0)),
                            eng::RemoveSelf::create()));
    return label;
}

void QBLevel::showLevelInfoOnStart() {
    if (m_levelInfoShown) {
        return;
    }
    m_levelInfoShown = true;
    const eng::Size v = eng::Director::instance().visibleSize();
    showBanner("Level " + std::to_string(m_levelIndex + 1), {v.width / 2.f, v.height / 2.f},
               2.f * m_levelScale + 1.f);
}

void QBLevel::showWaveInfo() {
    const eng::Size v = eng::Director::instance().visibleSize();
    const int started = m_waveManager ? m_waveManager->wavesStarted() : 0;
    showBanner("Wave " + std::to_string(started), {0.5f * v.width, 0.66f * v.height},
               static_cast<float>(m_levelScale));
}

// ------------------------------------------------------------------------------- super weapons

void QBLevel::useHealth() {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int stock = player->healths();
    if (stock > 0 && m_base->health() < m_base->maxHealth()) {
        player->healths(stock - 1);
        useFreeHealth();
    }
}

void QBLevel::useFreeHealth() {
    if (m_base->health() < m_base->maxHealth()) {
        m_base->restore();
        checkAliveEnemies();
    }
}

void QBLevel::launchMeteors() {
    m_meteorStrike.launch();
}

void QBLevel::addMeteor() {
    m_meteorStrike.addMeteor();
}

void QBLevel::addMines() {
    m_minefield.addMines();
}

void QBLevel::layMinefield() {
    m_minefield.lay();
}

float QBLevel::getMaxShakeOffset() const {
    return 0.1f * eng::Director::instance().visibleSize().width;
}

void QBLevel::shakeLevel(float k) {
    const float M = getMaxShakeOffset();
    const int range = std::max(1, static_cast<int>(M));
    std::vector<eng::FiniteTimeAction*> steps;
    for (int n = 5; n >= 1; --n) {
        const float x = (M - QBRandomDraw::below(range)) * k * n / 5.f;
        const float y = (M - QBRandomDraw::below(range)) * k * n / 5.f;
        steps.push_back(eng::MoveTo::create(kShakeStep, {x, y}));
    }
    steps.push_back(eng::MoveTo::create(kShakeStep, {0.f, 0.f}));
    if (m_shakeActions) {
        stopAction(m_shakeActions);
    }
    m_shakeActions = runAction(eng::Sequence::create(steps));
}

void QBLevel::showExplosion(eng::Vec2 position, float scale) {
    QBBaseDamageExplosion* explosion = QBBaseDamageExplosion::create();
    if (!explosion) {
        return;
    }
    explosion->setScale(scale);
    explosion->setPosition(position);
    m_actorsNode->addChild(explosion);
    explosion->play(QBSoundManager::SoundExplosion);
}

// ------------------------------------------------------------------------------- the record

void QBLevel::playerGoldChanged(int moneyTotal) {
    if (m_gui) {
        m_gui->updateMoney(moneyTotal);
    }
}

void QBLevel::playerStockChanged(Stock stock, int value) {
    (void)value;
    if (!m_gui) {
        return;
    }
    switch (stock) {
        case Meteors:
            m_gui->updateMeteors();
            break;
        case Mines:
            m_gui->updateMines();
            break;
        case Healths:
            m_gui->updateHealths();
            break;
    }
}
