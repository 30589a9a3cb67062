/*
 * Builds a battle, runs it frame by frame and settles how it ends. init looks the level up,
 * creates the field, base, view and interface in dependency order, then hands enemy supply to a
 * wave manager or, in survival, to a director. update steps the field, flushes what that step
 * queued and then lets turrets aim; departing enemies lead through checkAliveEnemies to a cleared
 * wave or a victory. Results go to the observers and to the interface. A successor level is built
 * while this one still exists, so the destructor gives up shared registrations only if they still
 * point to this object.
 */
#include "game/battle/QBLevel.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBFreeModeManager.h"
#include "game/battle/QBLevelDump.h"
#include "game/battle/QBLevelOutcome.h"
#include "game/battle/QBLevelView.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/battle/QBWaveManager.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/progress/QBStockRewards.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBRandomSeed.h"
#include "game/ui/hud/QBLevelGui.h"

QBLevel* QBLevel::m_instance = nullptr;

namespace {

constexpr float kLeaveShake = 0.1f;  // every enemy that leaves play shakes the level this much

}  // namespace

// ------------------------------------------------------------------------------- factories

QBLevel* QBLevel::create(int pack, int levelIndex, bool freeMode) {
    return eng::makeAutoreleased<QBLevel>(pack, levelIndex, freeMode);
}

eng::Scene* QBLevel::scene(int pack, int levelIndex) {
    eng::Scene* scene = sceneOf(create(pack, levelIndex, false));
    // The start is reported only once a scene exists, so a position without a level sends no
    // event. restart comes through here too, so a replay counts as another start; survival scenes
    // send none.
    if (scene) {
        QBLevelAnalytics::levelStarted(pack, levelIndex);
    }
    return scene;
}

eng::Scene* QBLevel::freeModeScene() {
    return sceneOf(create(kFreeModePack, kFreeModeIndex, true));
}

eng::Scene* QBLevel::sceneOf(QBLevel* level) {
    // A level that could not be made passes through as a null scene, and the current scene type is
    // left untouched.
    if (!level) {
        return nullptr;
    }
    eng::Scene* scene = QBScene::sceneWith(level);
    QBScene::enterSceneType(QBAppSettings::SceneLevel);
    return scene;
}

void QBLevel::restart() {
    // The replacement is built completely before the director is asked to swap. If it cannot be
    // built, the present scene simply stays.
    eng::Scene* next = m_freeMode ? freeModeScene() : scene(m_pack, m_levelIndex);
    if (next) {
        eng::Director::instance().replaceScene(next);
    }
}

void QBLevel::gotoNextLevel() {
    // With no position after this one, the conditional yields null and the player remains in the
    // current scene.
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
    // Provisional: addBase overwrites it with the scale the base works out.
    m_levelScale = 1;
    // Registered before the catalogue lookup can fail, so the destructor's levelGone reaches both
    // observers for such a level as well.
    m_observers.add(&m_analytics);
    m_observers.add(&m_recordKeeper);

    // A position the catalogue does not have makes no level (nothing is stored for it).
    QBLevelsHelper* levels = QBLevelsHelper::instance();
    m_info = freeMode ? levels->getFreeModeInfo() : levels->getLevelInfo(pack, levelIndex);
    if (!m_info) {
        eng::log("level %d:%d does not exist", pack, levelIndex);
        return false;
    }
    // Set after the lookup, so a missing position leaves the previous level named. If a later step
    // of init fails, the destructor clears it again.
    m_instance = this;
    QBLevelDump::install();
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // Survival uses a fixed pack number of its own, which must not replace the player's stored
    // pack.
    if (!freeMode) {
        player->packIndex(pack);
    }
    // Ships may use the lower nine tenths of the height: a visible height of 640 puts the top of
    // the lane at 576. The bottom comes from the base layout.
    m_laneTop = 0.9f * eng::Director::instance().visibleSize().height;
    m_rules.startLevel(m_info->money());
    m_slotPrice = m_info->slotPrice();
    m_killed = 0;
    m_freeSlots = m_info->freeSlots();

    // The order matters from here. addLayers hands its nodes to the field, addBase needs the
    // field's world and the base node, and the view needs the nodes plus the scale that addBase
    // sets.
    m_field = std::make_unique<QBLevelField>(*this, m_clock);
    addLayers();
    addBase();
    m_view = std::make_unique<QBLevelView>(*m_fieldNode, *m_actorsNode, m_levelScale);

    m_gui = QBLevelGui::create(*this, m_interfaceNode);
    if (!m_gui) {
        return false;
    }
    addChild(m_gui);
    // From here on, changes of gold and stock arrive at this level and are passed to the interface
    // just created.
    player->setObserver(this);

    m_field->createWalls(m_levelScale);
    scheduleUpdate();
    m_seed = QBRandomSeed::seedGenerator();

    if (freeMode) {
        // The director is given a callback instead of the level; each type it asks for ends up in
        // addEnemy, the same path the waves use.
        m_freeModeManager = QBFreeModeManager::create(m_gui->addTimer(),
                                                      [this](int type) { addFreeModeEnemy(type); });
        if (!m_freeModeManager) {
            return false;
        }
        m_freeModeManager->joinClock(m_clock);
        addChild(m_freeModeManager);
    } else {
        m_waveManager = std::make_unique<QBWaveManager>(this, this, m_clock);
        m_waveManager->start(m_info->waves());
    }
    // Needs the interface, which owns the lookup of slots. Each turret placed also takes a free
    // slot: 5 free slots and 2 predefined turrets leave 3.
    for (const QBLevelInfo::PredefinedTurret& t : m_info->predefinedTurrets()) {
        addTurretToSlot(t.type, t.slot, t.level);
    }
    m_gui->showNextWaveButton();
    if (!freeMode) {
        m_gui->openStartWindows();
    }
    setTouchEnabled(true);
    return true;
}

void QBLevel::onEnter() {
    QBScene::onEnter();
    m_enteredAtFrame = eng::Director::instance().frameCount();
}

// Takes the parts down in dependency order: the interface is told first, and the base goes before
// the field because it was built on the field's world. The null checks matter because init can
// fail before the interface, field or view exists.
QBLevel::~QBLevel() {
    if (m_gui) {
        m_gui->levelGone();
    }
    if (m_field) {
        pauseLevel();
    }
    m_base.reset();
    m_waveManager.reset();
    unscheduleUpdate();
    if (m_view) {
        m_view->stop();
    }
    m_field.reset();
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // A successor may already have registered itself with the player, and clearing that
    // registration would cut it off from gold and stock changes. The m_instance test below follows
    // the same rule.
    if (player->observer() == this) {
        player->setObserver(nullptr);
    }
    if (m_instance == this) {
        m_instance = nullptr;
    }
    // Both observers are members, so they are still alive here; members are destroyed after this
    // body ends.
    m_observers.tell([](QBLevelObserver& o) { o.levelGone(); });
}

void QBLevel::addLayers() {
    // The battlefield, which shakes: the background under every layer, then the layers.
    m_fieldNode = eng::Node::create();
    addChild(m_fieldNode);
    QBLevelView::addBackground(*m_fieldNode);
    // The loop writes through the addresses of the member pointers, so each member names its own
    // layer once it ends.
    for (eng::Node** layer : {&m_actorsNode, &m_turretsNode, &m_interfaceNode, &m_baseNode}) {
        *layer = eng::Node::create();
        m_fieldNode->addChild(*layer);
    }
    m_field->setLayers(m_actorsNode, m_turretsNode);
}

void QBLevel::addBase() {
    const eng::Size visible = eng::Director::instance().visibleSize();
    m_base = std::make_unique<QBBase>(*this, m_field->world(), m_baseNode, visible);
    m_levelScale = m_base->levelScale();
    m_laneBottom = m_base->layout().laneBottom;
}

// ------------------------------------------------------------------------------- the frame

void QBLevel::update(float dt) {
    if (!isPaused()) {
        // The number of ticks stepped is kept for the homing shots, which are steered by ticks and
        // not by dt.
        const int ticks = m_field->step(dt);
        m_field->syncNodesWithBodies();
        m_field->flushRemovedProjectiles();
        // Removing ships can empty the field, so the end-of-wave test is repeated once the flush
        // reports a change.
        if (m_field->flushRemovedEnemies()) {
            checkAliveEnemies();
        }
        // Runs after both flushes, so turrets choose among what is left on the field.
        m_field->attackTargets();
        m_field->steerHomingProjectiles(ticks);
        // A ship may have brought the base down in this very step: the run ended there, and
        // the lose window has paused the level already.
        if (m_freeModeManager && !isPaused() && m_base->health() > 0.f) {
            m_freeModeManager->update(dt);
        }
    }
    // Outside the pause test, so a turret given up while the level is paused still disappears in
    // that frame.
    removePendingTurret();
}

void QBLevel::removePendingTurret() {
    // One turret is taken per frame. The local reference keeps it alive until dropTurret has
    // finished with it.
    const eng::RefPtr<QBTurret> turret = m_field->takePendingTurret();
    if (!turret) {
        return;
    }
    ++m_freeSlots;
    m_gui->updateFreeSlots(m_freeSlots);
    m_gui->updateSlots(0);
    m_field->dropTurret(turret);
}

// ------------------------------------------------------------------------------- enemies

void QBLevel::addEnemy(int type) {
    m_field->addEnemy(type, m_base->speedUnit(), m_levelScale, m_laneTop, m_laneBottom);
}

void QBLevel::onEnemyBeginDestroy(QBEnemy* e) {
    // Done before anything else, so the field lets go of the ship as a target while the rest of
    // its departure is handled.
    m_field->forgetTarget(e);
    shakeLevel(kLeaveShake);
    // Only a ship that was shot down counts as a kill and pays. One that leaves in another way
    // still shakes the level and can still end the wave.
    if (e->isDestroyed()) {
        ++m_killed;
        m_rules.payBounty(*e);
        // Where the ship is now: a kill in this step comes before its node follows its body.
        const eng::Vec2 at =
            e->body() ? QBLevelWorld::toPoints(e->body()->GetPosition()) : e->position();
        m_view->showBounty(at, e->reward());
        // The bounty has just raised the gold, so upgrades may have come within reach.
        checkTurretsForUpgradesAvailable();
    }
    if (m_base->health() > 0.f) {
        checkAliveEnemies();
    }
}

void QBLevel::checkAliveEnemies() {
    // This is called from several places, possibly more than once for the same empty field; m_won
    // keeps the victory from being handled twice.
    if (m_freeMode || !m_waveManager || m_won) {
        return;
    }
    // An empty field is not enough, since ships of the wave may still be waiting in the queue.
    if (!m_field->enemies().empty() || m_waveManager->nEnemiesInQueue() != 0) {
        return;
    }
    const bool standing = m_base->health() > 0.f;
    // With 3 of 5 waves started and nothing left alive or queued, the interface is told that 3
    // waves are done. After the fifth the same state is a victory. A fallen base gets neither.
    if (m_waveManager->hasWavesLeft() && standing) {
        m_gui->waveCleared(m_waveManager->wavesStarted());
    } else if (standing) {
        onLevelWon();
    }
}

void QBLevel::onLevelWon() {
    // Set first, so any check triggered by the steps below returns at once.
    m_won = true;
    // Computed once, from the gold held before stock rewards are granted, and shared by observers,
    // rewards and window.
    const QBLevelOutcome outcome =
        QBLevelOutcome::compute(m_killed, m_waveManager->enemiesTotal(), m_base->health(),
                                m_base->maxHealth(), QBPlayerInfo::instance()->money());
    m_observers.tell([&](QBLevelObserver& o) { o.levelWon(m_pack, m_levelIndex, outcome); });
    const QBEarnedStocks earned = QBStockRewards::grantForWin(m_pack, m_levelIndex, outcome.status);
    // The window shows these very figures, so its total is the score just saved.
    m_gui->showLevelFinalScreen(outcome, earned);
}

void QBLevel::onBaseDestroyed() {
    if (m_freeMode) {
        const int score = m_freeModeManager->score();
        m_observers.tell([score](QBLevelObserver& o) { o.survivalOver(score); });
        m_gui->showLevelLoseWindow(m_freeModeManager->secondsSurvived());
        return;
    }
    // The loss is told in two parts, before and after the window opens, because the second report
    // depends on what the window has set up.
    m_observers.tell([this](QBLevelObserver& o) { o.levelLost(m_pack, m_levelIndex); });
    m_gui->showLevelLoseWindow(0);
    m_observers.tell([this](QBLevelObserver& o) { o.lossShown(m_pack, m_levelIndex); });
}

void QBLevel::showWaveInfo() {
    m_view->showWaveInfo(m_waveManager ? m_waveManager->wavesStarted() : 0);
}

void QBLevel::startNextWave() {
    m_gui->hideNextWaveButton();
    if (m_freeMode) {
        m_freeModeManager->start();
        return;
    }
    // The wave starts before the banner is shown, so the banner reads the updated count.
    m_waveManager->startNextWave();
    showWaveInfo();
}

// ------------------------------------------------------------------------------- projectiles

void QBLevel::addProjectile(QBTurret* turret, QBTurretCannon* cannon) {
    if (isPaused() || !turret || !cannon) {
        return;
    }
    m_field->fire(turret, cannon, m_base->speedUnit(), m_levelScale);
}

// ------------------------------------------------------------------------------- turrets

void QBLevel::addTurretToSlot(int type, int slotIndex, int level) {
    // Takes no gold. A slot the interface does not know, or a turret that cannot be created,
    // leaves the field and the slot count unchanged.
    QBTurretSlot* slot = m_gui->getSlot(slotIndex);
    if (!slot) {
        return;
    }
    QBTurret* t = QBTurret::create(type, level);
    if (!t) {
        return;
    }
    // The catalogue range is scaled by the base's speed unit: a range of 3 with a unit of 40 gives
    // 120. createTurretRangeSensor uses the same product, so change both together.
    m_field->addTurret(t, slot, t->range() * m_base->speedUnit(), m_levelScale);
    t->show();
    // The count stops at zero, although the turret is placed either way.
    if (m_freeSlots > 0) {
        --m_freeSlots;
    }
    m_gui->updateFreeSlots(m_freeSlots);
    m_gui->updateSlots(0);
    t->checkShowUpgradeAvailable(maxTurretLevelAvailable(type));
}

void QBLevel::createTurretRangeSensor(QBTurret* t) {
    m_field->createTurretRangeSensor(t, t->range() * m_base->speedUnit());
}

void QBLevel::upgradeTurret(QBTurret* t) {
    if (t) {
        t->startUpgrade();
    }
}

void QBLevel::setTurretsTouchEnabled(bool enabled) {
    m_turretsTouchDisabled = !enabled;
    m_field->setTurretsTouchEnabled(enabled);
}

void QBLevel::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty() || m_turretsTouchDisabled) {
        return;
    }
    // Only the first touch is used. The battlefield's current height offset goes along, because a
    // shake moves the turrets away from their resting place.
    if (QBTurret* t = m_field->turretAt(touches.front()->location(), m_fieldNode->position().y)) {
        selectTurret(t);
    }
}

void QBLevel::turretSlotPressed(QBTurretSlot* slot) {
    if (m_gui) {
        m_gui->turretSlotPressed(slot);
    }
}

void QBLevel::selectTurret(QBTurret* t) {
    // The turret is used without a null check, so callers must pass a real one.
    if (t->isSelectable()) {
        m_gui->turretTapped(t);
    }
}

// ------------------------------------------------------------------------------- pausing

void QBLevel::setPaused(bool paused) {
    // The level layer's own actions are never paused by a window; resuming the level resumes
    // them too, whatever froze them.
    if (!paused) {
        resume();
    }
    m_clock.setPaused(paused);
}

// ------------------------------------------------------------------------------- the record

void QBLevel::playerGoldChanged(int moneyTotal) {
    if (m_gui) {
        m_gui->updateMoney(moneyTotal);
    }
}

void QBLevel::playerStockChanged(Stock stock, int) {
    // The new amount is not forwarded; the interface is told only which stock changed.
    if (m_gui) {
        m_gui->updateStock(stock);
    }
}

void QBLevel::showAid(bool shown) {
    for (const eng::RefPtr<QBEnemy>& enemy : enemies()) {
        enemy->showAid(shown);
    }
    for (const eng::RefPtr<QBTurret>& turret : turrets()) {
        turret->showAid(shown);
    }
}
