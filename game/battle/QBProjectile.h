#pragma once
// Everything that hurts an enemy ship: turret shots, meteors and mines. A projectile is an
// animated sprite carrying its damage and damage type; the level gives it a body, routes its
// contacts and removes it. A homing projectile steers itself when the level asks it to, once a
// frame; rockets leave a trail of smoke puffs that outlive them. What it asks of the battle
// (its removal, its smoke) goes through the battle's context, handed to it when it is put on
// the field.
//
// The Type values are also the damage types ship resistances are keyed by.

#include <box2d/box2d.h>

#include <string>

#include "engine/render/Sprite.h"
#include "game/catalog/QBDamageType.h"

struct QBBattleContext;
class QBEnemy;

class QBProjectile : public eng::Sprite, public QBDamageType {
public:
    // Sixtieths of a second of game time a homing projectile rises straight up before it is
    // steered.
    static constexpr int kLaunchSteps = 15;

    // Smoke puffs of a rocket: one at once and then one every kSmokeInterval real seconds.
    static constexpr int kSmokePuffs = 30;
    static constexpr float kSmokeInterval = 0.05f;

    struct Def {
        Type type = None;
        float damage = 0.f;  // of one hit, before the ship's resistance
        float speed = 0.f;   // a fraction of the speed unit, per second
        std::string image;   // two frames side by side
        float speedUnit = 0.f;
        bool homing = false;
    };

    // Nothing when the image cannot be loaded.
    static QBProjectile* create(const Def& def);
    bool init(const Def& def);
    ~QBProjectile() override;

    // Put on a battle's field (QBLevelField::launchProjectile).
    void joinBattle(const QBBattleContext& battle) { m_battle = &battle; }

    Type type() const { return m_type; }
    float damage() const { return m_damage; }
    // Points per second.
    float speed() const { return m_speed; }
    const std::string& image() const { return m_image; }
    bool isHoming() const { return m_homing; }

    QBEnemy* getTarget() const { return m_target.get(); }
    void setTarget(QBEnemy* target);

    // How many of `ticks` steps of the launch phase are left to use (and uses them); 0 once
    // the launch is over.
    int launchSteps(int ticks);

    // Set and cleared by the level, which owns the world.
    b2Body* body() const { return m_body; }
    void setBody(b2Body* body) { m_body = body; }

    // Starts the smoke trail (the level does it for every rocket it launches). The puffs go
    // to the projectile's level and stay where they were dropped.
    void startSmokeTracing();
    // Homing guidance for a frame that covered `ticks` sixtieths of a second of game time (the
    // world's steps: more than one only after a long frame), for the level to call on each
    // homing projectile after the world's step. The climb and the turn of the nose go by game
    // time, so a rocket flies the same path however its time is cut. Without a target the
    // projectile flies on along its nose and arms its self-destruction; a target that has lost its
    // body makes it ask its level to remove it.
    void steer(int ticks = 1);
    // A homing projectile that lost its target arms this every frame: the first call picks a
    // height, and the projectile blows itself up once it has climbed to it.
    void selfDestruct();
    bool isSelfDestructArmed() const { return m_selfDestructArmed; }
    float selfDestructHeight() const { return m_selfDestructHeight; }

protected:
    QBProjectile() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void checkSelfDestructHeight();
    void addTrace();

    Type m_type = None;
    float m_damage = 0.f;
    float m_speed = 0.f;
    std::string m_image;
    bool m_homing = false;
    eng::RefPtr<QBEnemy> m_target;
    int m_launchStepsLeft = kLaunchSteps;
    bool m_selfDestructArmed = false;
    float m_selfDestructHeight = 0.f;
    b2Body* m_body = nullptr;
    int m_puffsLeft = 0;
    const QBBattleContext* m_battle = nullptr;  // the level's; null off the field
};
