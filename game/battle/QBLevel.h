#pragma once
// The content layer of a battle: one catalogued level or the survival level.
//
// The level is the face the rest of the game calls; behind it each job has its own part: the
// field (the physics world, every body and the lists of what is on it), the rules (the only
// code that moves gold), the view (background, banners, shakes), the observers that keep the
// record and send analytics, the base, the wave manager (or the survival director) and the
// heads-up display. Every frame it steps the world, moves the nodes to their bodies and removes
// what the contacts of that step queued; contacts themselves never destroy anything. It decides
// when a wave is over, when the level is won and when it is lost.
//
// Time: the battle clock holds the pause and the game speed; it alone turns game seconds into
// scheduled time, and pausing it pauses every part that joined it.
//
// One way in: what the level builds is handed the level (the HUD, the base, the super weapons)
// or, once on the field, the battle's context (QBBattleContext: ships, shots, turrets and their
// parts). m_instance is only for what comes from outside the scene graph (a platform callback,
// the dump, a test), and names the level built last.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/battle/QBBattleClock.h"
#include "game/battle/QBLevelAnalytics.h"
#include "game/battle/QBLevelField.h"
#include "game/battle/QBLevelRecordKeeper.h"
#include "game/battle/QBLevelRules.h"
#include "game/battle/QBLevelView.h"
#include "game/battle/QBLevelWorld.h"
#include "game/battle/QBMeteorStrike.h"
#include "game/battle/QBMinefield.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/catalog/QBWaveListener.h"
#include "game/progress/QBPlayerInfoObserver.h"
#include "game/services/ObserverList.h"
#include "game/shell/QBScene.h"

namespace eng {
class Action;
class Label;
class Touch;
}  // namespace eng

class QBBase;
struct QBBattleContext;
class QBEnemy;
class QBFreeModeManager;
class QBLevelGui;
class QBLevelInfo;
class QBProjectile;
class QBTurret;
class QBTurretCannon;
class QBTurretSlot;
class QBWaveManager;

class QBLevel : public QBScene, public QBWaveListener, public QBPlayerInfoObserver {
public:
    using Category = QBLevelWorld::Category;
    static constexpr float M_2_P = QBLevelWorld::M_2_P;
    static constexpr float P_2_M = QBLevelWorld::P_2_M;
    // The survival level is played as pack 1, index 9.
    static constexpr int kFreeModePack = 1;
    static constexpr int kFreeModeIndex = 9;

    // The level built last, or null: for what comes from outside the scene graph only. While a
    // restart or the next level is being built it already names the new level although the old
    // one still plays its frame, which is why nothing inside a battle reads it.
    static QBLevel* m_instance;

    static QBLevel* create(int pack, int levelIndex, bool freeMode);
    // A new scene playing a catalogued level / the survival level.
    static eng::Scene* scene(int pack, int levelIndex);
    static eng::Scene* freeModeScene();

    bool init(int pack, int levelIndex, bool freeMode);
    ~QBLevel() override;
    const char* className() const override { return "QBLevel"; }

    // ---- the frame
    void update(float dt) override;
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onEnter() override;

    // ---- waves and enemies
    void startNextWave();
    void addEnemy(int type) override;
    void addFreeModeEnemy(int type) { addEnemy(type); }
    void onEnemyBeginDestroy(QBEnemy* enemy);
    void onEnemyEndDestroy(QBEnemy* enemy) { m_field->queueEnemy(enemy); }
    // End of a wave, victory.
    void checkAliveEnemies();
    void onBaseDestroyed();
    void onWaveCompleted() override { checkAliveEnemies(); }

    // ---- projectiles
    // One shot of `cannon`: its projectile starts at the cannon's start point, flying along
    // the battery's aim, or chasing the turret's target if it is homing; rockets trail smoke.
    // Nothing happens while the level is paused.
    void addProjectile(QBTurret* turret, QBTurretCannon* cannon);
    // Puts a projectile on the field with a body of its current scaled size (turret shots,
    // meteors and mines all come through here).
    void launchProjectile(QBProjectile* projectile, eng::Vec2 position, float angleRadians) {
        m_field->launchProjectile(projectile, position, angleRadians);
    }
    void removeProjectile(QBProjectile* projectile) { m_field->removeProjectile(projectile); }
    void selfDestructRocket(QBProjectile* projectile) { m_field->selfDestructRocket(projectile); }
    void addRocketTrace(eng::Node* trace) { m_field->addRocketTrace(trace); }
    void removeRocketTrace(eng::Node* trace) { m_field->removeRocketTrace(trace); }

    // ---- turrets
    void addTurretToSlot(int type, int slotIndex, int level);
    void removeTurret(QBTurret* turret) { m_field->removeTurret(turret); }
    // Starts the upgrade; the rules have paid for it.
    void upgradeTurret(QBTurret* turret);
    void createTurretRangeSensor(QBTurret* turret);
    int maxTurretLevelAvailable(int type) const { return m_info->maxTurretLevel(type); }
    void checkTurretsForUpgradesAvailable() { m_field->checkUpgrades(*m_info); }
    void enableTurretsTouch() { setTurretsTouchEnabled(true); }
    void disableTurretsTouch() { setTurretsTouchEnabled(false); }
    void selectTurret(QBTurret* turret);
    // A tap on a slot's area: the interface decides what it means.
    void turretSlotPressed(QBTurretSlot* slot);

    // ---- pausing, banners, restarting
    // Stops (or starts again) the world step, the wave manager or survival director and every
    // turret; the level layer's own actions (meteor launches) and the battlefield's shakes go
    // on.
    void pauseLevel() { setPaused(true); }
    void resumeLevel() { setPaused(false); }
    void showLevelInfoOnStart() { m_view->showLevelInfoOnStart(m_levelIndex); }
    void showWaveInfo();
    void restart();
    void gotoNextLevel();

    // ---- the base and super weapons
    void useHealth() { m_rules.useHealth(); }
    void useFreeHealth() { m_rules.useFreeHealth(); }
    void launchMeteors() { m_meteorStrike.launch(); }
    void addMeteor() { m_meteorStrike.addMeteor(); }
    // Lays a minefield unless the field already holds QBMinefield::kMineCap mines.
    void addMines() { m_minefield.addMines(); }
    // Lays one minefield whatever the count (addMines checks the cap first).
    void layMinefield() { m_minefield.lay(); }
    void onMineExploded() { m_minefield.mineExploded(); }
    void shakeLevel(float k) { m_view->shakeLevel(k); }
    // The colour-blind aid's marks and colours on everything on the field, shown or not (the
    // setting changed while the level was paused); what comes later reads the setting itself.
    void showAid(bool shown);
    float getMaxShakeOffset() const { return m_view->getMaxShakeOffset(); }
    void showExplosion(eng::Vec2 position, float scale) { m_view->showExplosion(position, scale); }

    // ---- QBWaveListener / QBPlayerInfoObserver
    void playerGoldChanged(int moneyTotal) override;
    void playerGoldSpent() override { checkTurretsForUpgradesAvailable(); }
    void playerStockChanged(Stock stock, int value) override;

    // ---- what the interface, tools and tests read
    float gameSpeed() const { return m_clock.speed(); }
    void setGameSpeed(float speed) { m_clock.setSpeed(speed); }
    const QBBattleClock& clock() const { return m_clock; }
    // What the level hands to the parts it puts on the field.
    const QBBattleContext& battle() const { return m_field->battle(); }
    int pack() const { return m_pack; }
    int levelIndex() const { return m_levelIndex; }
    bool freeMode() const { return m_freeMode; }
    bool isPaused() const { return m_clock.isPaused(); }
    bool isWon() const { return m_won; }
    // The director's frame count when the level went on stage (the first scene's at once, any
    // other at the end of the tick that made it) and the seed its generator got: where a
    // recording of the level starts. Until then the level does nothing.
    uint64_t enteredAtFrame() const { return m_enteredAtFrame; }
    uint32_t seed() const { return m_seed; }
    int levelScale() const { return m_levelScale; }
    float laneTop() const { return m_laneTop; }
    float laneBottom() const { return m_laneBottom; }
    int slotPrice() const { return m_slotPrice; }
    int freeSlots() const { return m_freeSlots; }
    void setFreeSlots(int slots) { m_freeSlots = slots; }
    int killed() const { return m_killed; }
    int minesOnField() const { return m_minefield.minesOnField(); }
    bool turretsTouchDisabled() const { return m_turretsTouchDisabled; }
    QBLevelRules& rules() { return m_rules; }
    QBBase* base() const { return m_base.get(); }
    QBLevelGui* gui() const { return m_gui; }
    QBWaveManager* waveManager() const { return m_waveManager.get(); }
    // The survival director; null in a catalogued level.
    QBFreeModeManager* freeModeManager() const { return m_freeModeManager; }
    const QBLevelInfo* levelInfo() const { return m_info; }
    QBLevelWorld& world() { return m_field->world(); }
    // The battlefield (background, actors, turrets, slots, base): what a shake moves. The
    // interface over it stays put.
    eng::Node* fieldNode() const { return m_fieldNode; }
    eng::Node* actorsNode() const { return m_actorsNode; }
    eng::Node* turretsNode() const { return m_turretsNode; }
    eng::Node* interfaceNode() const { return m_interfaceNode; }
    eng::Node* baseNode() const { return m_baseNode; }
    const std::vector<eng::RefPtr<QBEnemy>>& enemies() const { return m_field->enemies(); }
    const std::vector<eng::RefPtr<QBTurret>>& turrets() const { return m_field->turrets(); }
    const std::vector<eng::RefPtr<QBProjectile>>& homingProjectiles() const {
        return m_field->homingProjectiles();
    }
    // Every projectile with a body, in the world's order.
    std::vector<QBProjectile*> projectiles() { return m_field->projectiles(); }

protected:
    QBLevel() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // The scene holding `level`, or null without a level.
    static eng::Scene* sceneOf(QBLevel* level);
    void addLayers();
    void setTurretsTouchEnabled(bool enabled);
    void setPaused(bool paused);
    void addBase();
    void removePendingTurret();
    void onLevelWon();

    int m_pack = 0;
    int m_levelIndex = 0;
    bool m_freeMode = false;
    const QBLevelInfo* m_info = nullptr;

    float m_laneTop = 0.f;
    float m_laneBottom = 0.f;
    int m_levelScale = 1;
    bool m_turretsTouchDisabled = false;
    bool m_won = false;  // the victory has been handled
    int m_slotPrice = 0;
    int m_freeSlots = 0;
    int m_killed = 0;
    uint64_t m_enteredAtFrame = 0;
    uint32_t m_seed = 0;

    // First, so that it goes last: the parts that joined it let go of it as they go.
    QBBattleClock m_clock;
    std::unique_ptr<QBLevelField> m_field;
    std::unique_ptr<QBBase> m_base;
    std::unique_ptr<QBWaveManager> m_waveManager;
    QBFreeModeManager* m_freeModeManager = nullptr;  // survival only; a child of the level
    QBLevelGui* m_gui = nullptr;                     // a child of the level
    std::unique_ptr<QBLevelView> m_view;
    QBLevelRules m_rules{*this};
    QBMeteorStrike m_meteorStrike{*this};
    QBMinefield m_minefield{*this};
    QBLevelAnalytics m_analytics;
    QBLevelRecordKeeper m_recordKeeper;
    ObserverList<QBLevelObserver> m_observers;

    eng::Node* m_fieldNode = nullptr;   // a child of the level
    eng::Node* m_actorsNode = nullptr;  // children of the battlefield
    eng::Node* m_turretsNode = nullptr;
    eng::Node* m_interfaceNode = nullptr;
    eng::Node* m_baseNode = nullptr;
};
