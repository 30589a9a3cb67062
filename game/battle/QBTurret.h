#pragma once
// A turret standing on one of the base's slots. It watches a vertical strip of the battlefield
// (its range sensor, a body the level makes and owns) and keeps the ships inside it as
// potential targets, the one nearest the base being its target. Every frame the level lets it
// aim: it turns its battery towards the point where its shots will meet the target and, when
// aimed and ready, fires a salvo; each shot goes through QBLevel::addProjectile.
//
// It rises out of the ground when built (show), sinks (hide) and rises again when upgraded or
// moved, and sinks for good when sold, after which it asks the field to remove it. Everything
// it needs from the battle (the clock it pauses with, shots, its removal) it reaches through the
// battle's context, handed to it when it is put on the field; from then on it pauses with the
// battle. It never spends gold: the interface pays before it calls startUpgrade and after it calls
// remove.
//
// Drawing: the platform in front (z 3), behind it the topping (z 2) holding the battery and,
// over the battery, the head. Sizes are unscaled; the level scales the turret as a whole.

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/battle/QBBattleClock.h"
#include "game/catalog/QBTurretTypes.h"

namespace eng {
class Animation;
class Sprite;
}  // namespace eng

struct QBBattleContext;
class QBEnemy;
class QBParticleSparks;
class QBProgressBar;
class QBTurretBattery;
class QBTurretSlot;

class QBTurret : public eng::Layer {
public:
    using TurretTypes = QBTurretTypes;
    enum State : int {
        Idle = 0,
        Upgrading = 1,
        Firing = 2,
        Appearing = 3,
        Reloading = 4,
        Moving = 5,
        Removing = 6,
    };

    static constexpr const char* kPlatformImage = "turrets/platform_1.png";
    // How far the range sensor is moved away while the turret is being upgraded (points).
    static constexpr float kUpgradeSensorLift = 3200.f;
    static constexpr float kUpgradeBarWidth = 35.f;
    static constexpr float kUpgradeBarHeight = 5.f;
    // The upgrade bar's tick (real seconds) and what each tick adds at normal speed.
    static constexpr float kUpgradeTick = 0.1f;
    static constexpr float kUpgradeStep = 0.1f;

    // Nothing for a type and level the catalogue does not have. The turret starts hidden in
    // the ground, Appearing, until show().
    static QBTurret* create(int type, int level);
    bool init(int type, int level);
    ~QBTurret() override;

    // Put on a battle's field: its clock and its level from now on.
    void joinBattle(const QBBattleContext& battle);
    // The battle it stands in; null until it is put on a field.
    const QBBattleContext* battle() const { return m_battle; }

    int type() const { return m_type; }
    int level() const { return m_level; }
    State state() const { return m_state; }
    // A tap selects a turret only while it stands ready.
    bool isSelectable() const {
        return m_state == Idle || m_state == Firing || m_state == Reloading;
    }

    QBTurretSlot* slot() const { return m_slot; }
    void setSlot(QBTurretSlot* slot) { m_slot = slot; }
    b2Body* rangeBody() const { return m_rangeBody; }
    // The level's sensor and the full width in points it gave it, which stays at upgrades.
    void setRangeBody(b2Body* body, float width = 0.f) {
        m_rangeBody = body;
        m_rangeWidth = body ? width : 0.f;
        m_watchedRange = body ? range() : 0.f;
    }
    float rangeWidth() const { return m_rangeWidth; }
    // The range() the sensor was sized by: what the turret really watches after upgrades
    // (0 before the level has given it a sensor).
    float watchedRange() const { return m_watchedRange; }
    // Full width of the strip a turret of this type and level watches, as a fraction of the
    // speed unit. The level sizes the sensor once, at placement: upgrades keep that strip.
    float range() const;

    // ---- targets (contacts and enemy removal)
    QBEnemy* target() const { return m_target.get(); }
    void setTarget(QBEnemy* enemy);
    // Ships already dying are not taken; a ship is held once.
    void addPotentialTarget(QBEnemy* enemy);
    void removePotentialTarget(QBEnemy* enemy);
    // The potential target nearest the base becomes the target (the earliest added wins a tie).
    void selectPotentialTarget();
    const std::vector<eng::RefPtr<QBEnemy>>& potentialTargets() const { return m_potential; }

    // ---- the level
    // Every frame while the level runs and the turret has a target: aim, turn, fire.
    void attackTarget();
    // Right after placing: the turret rises and stands ready.
    void show();
    // After the interface has taken the price: sink, take the next level, rise again.
    void startUpgrade();
    // Sinks, then rises at `slot` (the interface updates both slots).
    void moveTo(QBTurretSlot* slot);
    // Sold (the interface pays out): sinks, then the level removes it.
    void remove();
    // Shows the upgrade icon while the next level is allowed (below `maxLevelAllowed` and the
    // type's top) and affordable from the player's gold and reserve; hides it otherwise.
    void checkShowUpgradeAvailable(int maxLevelAllowed);
    // Freezes / resumes the moves, salvos and upgrade bar; the battle's clock calls them.
    void pauseTurret();
    void resumeTurret();
    // Unscaled: the wider of platform and head; platform and head heights together.
    float getWidth() const;
    float getHeight() const;

    // ---- the battery
    void battery_OnStartReload();
    void battery_OnCompleteReload();
    // The head's part in a shot (its animation is built on the first shot).
    void playHeadShotAnimation();

    // ---- what tests and tools read
    eng::Sprite* platform() const { return m_platform.get(); }
    // The colour-blind aid's glyph of the turret's type, on its platform (null without the
    // art); shown while the aid is on.
    eng::Sprite* glyph() const { return m_glyph.get(); }
    void showAid(bool shown);
    eng::Node* topping() const { return m_topping.get(); }
    eng::Sprite* head() const { return m_head.get(); }
    QBTurretBattery* battery() const { return m_battery.get(); }
    QBProgressBar* upgradeBar() const { return m_upgradeBar.get(); }
    QBParticleSparks* sparks() const { return m_sparks.get(); }
    eng::Sprite* upgradeIcon() const { return m_upgradeIcon.get(); }

protected:
    QBTurret() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addHeadAndBattery();
    void moveRangeSensor(eng::Vec2 to);
    // What pausing the turret freezes; the bar is null outside an upgrade.
    std::array<eng::Node*, 4> clockedParts() const;

    void rotateAndFire(float rotation);
    void openFire();

    void platform_onShowComplete();
    void topping_onShowComplete();
    void hide();
    void topping_onHideComplete();
    void platform_onHideComplete();
    void upgrade();
    void updateUpgrade();

    int m_type = 0;
    int m_level = 1;
    State m_state = Appearing;
    eng::RefPtr<eng::Sprite> m_platform;
    eng::RefPtr<eng::Sprite> m_glyph;
    eng::RefPtr<eng::Node> m_topping;
    eng::RefPtr<eng::Sprite> m_head;
    eng::RefPtr<QBTurretBattery> m_battery;
    eng::RefPtr<QBEnemy> m_target;
    std::vector<eng::RefPtr<QBEnemy>> m_potential;
    int m_lastTargetTag = -1;
    bool m_reaim = true;
    float m_aimOffset = 0.f;
    b2Body* m_rangeBody = nullptr;  // belongs to the level's world
    float m_rangeWidth = 0.f;
    float m_watchedRange = 0.f;
    QBTurretSlot* m_slot = nullptr;  // the slot it stands on; slots outlive turrets
    eng::RefPtr<eng::Animation> m_headShot;
    eng::RefPtr<QBParticleSparks> m_sparks;
    eng::RefPtr<QBProgressBar> m_upgradeBar;
    eng::RefPtr<eng::Sprite> m_upgradeIcon;
    const QBBattleContext* m_battle = nullptr;  // the level's, which outlives its turrets' use
    QBBattleClock::Member m_onClock;
};
