#pragma once
// The content layer of a battle: one catalogued level or the survival level.
//
// The level owns the physics world and every body in it, the base, the wave manager (or the
// survival director), the heads-up display and the lists of what is on the field. Every frame
// it steps the world, moves the nodes to their bodies and removes what the contacts of that
// step queued; contacts themselves never destroy anything. It decides when a wave is over,
// when the level is won and when it is lost. The interface reaches the running level through
// QBLevel::m_instance; ships and projectiles reach their own level through levelOf.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "app/QBScene.h"
#include "battle/LevelContactListener.h"
#include "battle/QBContactRouter.h"
#include "battle/QBLevelWorld.h"
#include "battle/QBMeteorStrike.h"
#include "battle/QBMinefield.h"
#include "battle/QBRemovalList.h"
#include "battle/QBWaveListener.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "progress/QBPlayerInfoObserver.h"

namespace eng {
class Action;
class Label;
class Touch;
}  // namespace eng

class QBBase;
class QBEnemy;
class QBFreeModeManager;
class QBLevelGui;
class QBLevelInfo;
class QBProjectile;
class QBTurret;
class QBTurretCannon;
class QBWaveManager;

class QBLevel : public QBScene, public QBWaveListener, public QBPlayerInfoObserver {
public:
    using Category = QBLevelWorld::Category;
    static constexpr float M_2_P = QBLevelWorld::M_2_P;
    static constexpr float P_2_M = QBLevelWorld::P_2_M;
    // The survival level is played as pack 1, index 9.
    static constexpr int kFreeModePack = 1;
    static constexpr int kFreeModeIndex = 9;

    // The level being played, or null.
    static QBLevel* m_instance;
    // The level `node` belongs to (its nearest QBLevel ancestor), or null. What lives on the
    // field reports to this rather than to m_instance: while a restart or the next level is
    // being built, m_instance is already the new level but the old one still plays its frame.
    static QBLevel* levelOf(const eng::Node* node);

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
    void onEnemyEndDestroy(QBEnemy* enemy);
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
    void launchProjectile(QBProjectile* projectile, eng::Vec2 position, float angleRadians);
    void removeProjectile(QBProjectile* projectile);
    void selfDestructRocket(QBProjectile* projectile);
    void addRocketTrace(eng::Node* trace);
    void removeRocketTrace(eng::Node* trace);

    // ---- turrets
    void addTurretToSlot(int type, int slotIndex, int level);
    void removeTurret(QBTurret* turret);
    void upgradeTurret(QBTurret* turret);
    void createTurretRangeSensor(QBTurret* turret);
    int maxTurretLevelAvailable(int type) const;
    void checkTurretsForUpgradesAvailable();
    void enableTurretsTouch();
    void disableTurretsTouch();
    void selectTurret(QBTurret* turret);

    // ---- pausing, banners, restarting
    void pauseLevel();
    void resumeLevel();
    void showLevelInfoOnStart();
    void showWaveInfo();
    void restart();
    void gotoNextLevel();

    // ---- the base and super weapons
    void addBase();
    void useHealth();
    void useFreeHealth();
    void launchMeteors();
    void addMeteor();
    // Lays a minefield unless the field already holds QBMinefield::kMineCap mines.
    void addMines();
    // Lays one minefield whatever the count (addMines checks the cap first).
    void layMinefield();
    void shakeLevel(float k);
    float getMaxShakeOffset() const;
    void showExplosion(eng::Vec2 position, float scale);

    // ---- QBWaveListener / QBPlayerInfoObserver
    float gameSpeed() const override { return m_gameSpeed; }
    void playerGoldChanged(int moneyTotal) override;
    void playerGoldSpent() override { checkTurretsForUpgradesAvailable(); }
    void playerStockChanged(Stock stock, int value) override;

    // ---- what the interface, tools and tests read
    void setGameSpeed(float speed) { m_gameSpeed = speed; }
    int pack() const { return m_pack; }
    int levelIndex() const { return m_levelIndex; }
    bool freeMode() const { return m_freeMode; }
    bool isPaused() const { return m_paused; }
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
    QBBase* base() const { return m_base.get(); }
    QBLevelGui* gui() const { return m_gui; }
    QBWaveManager* waveManager() const { return m_waveManager.get(); }
    // The survival director; null in a catalogued level.
    QBFreeModeManager* freeModeManager() const { return m_freeModeManager; }
    const QBLevelInfo* levelInfo() const { return m_info; }
    QBLevelWorld& world() { return *m_world; }
    eng::Node* actorsNode() const { return m_actorsNode; }
    eng::Node* turretsNode() const { return m_turretsNode; }
    eng::Node* interfaceNode() const { return m_interfaceNode; }
    eng::Node* baseNode() const { return m_baseNode; }
    const std::vector<eng::RefPtr<QBEnemy>>& enemies() const { return m_enemies; }
    const std::vector<eng::RefPtr<QBTurret>>& turrets() const { return m_turrets; }
    const std::vector<eng::RefPtr<QBProjectile>>& homingProjectiles() const {
        return m_homingProjectiles;
    }
    // Every projectile with a body, in the world's order.
    std::vector<QBProjectile*> projectiles();

protected:
    QBLevel() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void initB2World();
    void addBg();
    void createB2Walls();
    void addBlackAreasOutBorders();
    void openStartWindows();
    // A banner label growing in and then fading out again.
    eng::Label* showBanner(const std::string& text, eng::Vec2 at, float startScale);

    void syncNodesWithBodies();
    void flushRemovedProjectiles();
    void flushRemovedEnemies();
    void steerHomingProjectiles(int ticks);
    void removePendingTurret();

    // What each pair of categories that meet in the world means.
    void routeContacts();
    bool isQueued(const QBProjectile* projectile) const;
    bool isQueued(const QBEnemy* enemy) const;
    void onProjectileHitsEnemy(QBProjectile* projectile, QBEnemy* enemy);
    void onEnemyReachesWall(QBEnemy* enemy);
    void onEnemyReachesBase(QBEnemy* enemy);
    void onLevelWon();

    int m_pack = 0;
    int m_levelIndex = 0;
    bool m_freeMode = false;
    const QBLevelInfo* m_info = nullptr;

    float m_laneTop = 0.f;
    float m_laneBottom = 0.f;
    int m_levelScale = 1;
    float m_gameSpeed = 1.f;
    bool m_paused = false;
    bool m_turretsTouchDisabled = false;
    bool m_levelInfoShown = false;
    bool m_won = false;                 // the victory has been handled
    bool m_firstWavePageShown = false;  // the tutorial page after the first wave
    int m_slotPrice = 0;
    int m_freeSlots = 0;
    int m_killed = 0;
    uint64_t m_enteredAtFrame = 0;
    uint32_t m_seed = 0;

    QBContactRouter m_contactRouter;
    LevelContactListener m_contactListener;
    std::unique_ptr<QBLevelWorld> m_world;
    std::unique_ptr<QBBase> m_base;
    std::unique_ptr<QBWaveManager> m_waveManager;
    QBFreeModeManager* m_freeModeManager = nullptr;  // survival only; a child of the level
    QBLevelGui* m_gui = nullptr;                     // a child of the level
    QBMeteorStrike m_meteorStrike{*this};
    QBMinefield m_minefield{*this};

    eng::Node* m_actorsNode = nullptr;  // children of the level
    eng::Node* m_turretsNode = nullptr;
    eng::Node* m_interfaceNode = nullptr;
    eng::Node* m_baseNode = nullptr;

    std::vector<eng::RefPtr<QBTurret>> m_turrets;
    std::vector<eng::RefPtr<QBEnemy>> m_enemies;
    QBRemovalList<QBProjectile> m_projectilesToRemove;
    QBRemovalList<QBEnemy> m_enemiesToRemove;
    std::vector<eng::RefPtr<QBProjectile>> m_homingProjectiles;
    eng::RefPtr<QBTurret> m_turretToRemove;
    eng::RefPtr<eng::Action> m_shakeActions;
};
