#pragma once
// An enemy ship: a node carrying its kind's catalogue record (hit points, speed, base damage,
// reward, spawn band, resistances, flame position) plus what a ship works out from it.
// QBAssaultEnemy1..12 (QBAssaultEnemies.h) are the kinds; QBEnemy::create builds the right one
// from a type.
//
// The ship draws itself around its own origin: the engine flame, the hull over it, then an
// effects node for the explosions over both, and from the first hit a health bar along the
// hull's top edge. It runs no per-frame code: the level moves it with its body. A hit that it
// survives flashes the hull and throws a small explosion; the killing hit plays a two-stage
// death while the wreck drifts on and sinks, then the ship asks the level to remove it. It
// reaches its level through the battle's context, handed to it when it is put on the field; a
// ship made outside a battle (the bestiary's) reports its death to nobody.

#include <box2d/box2d.h>

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/battle/QBProjectile.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBEnemyRecord.h"

struct QBBattleContext;
class QBExplosion;
class QBProgressBar;

class QBEnemy : public eng::Node {
public:
    // Value n is ship class QBAssaultEnemy(n+1).
    enum Type : int {
        AssaultEnemy1 = 0,
        AssaultEnemy2,
        AssaultEnemy3,
        AssaultEnemy4,
        AssaultEnemy5,
        AssaultEnemy6,
        AssaultEnemy7,
        AssaultEnemy8,
        AssaultEnemy9,
        AssaultEnemy10,
        AssaultEnemy11,
        AssaultEnemy12,
    };
    static constexpr int kTypesCount = QBEnemyCatalog::kTypesCount;

    // Tag source: one number per ship ever initialised in this process, never reset.
    static int lastId;
    // The engine-flame animation every ship runs; built by the first ship that finds it
    // missing and dropped whenever a ship is deleted (running flames keep their own reference).
    static eng::RefPtr<eng::Animation> m_flameAnimPrototype;
    static constexpr const char* kFlameImage = "ship_flame.png";
    static constexpr float kHealthBarHeight = 6.f;
    static constexpr float kSmallExplosionScale = 0.3f;
    static constexpr float kHitFrameTime = 0.1f;

    // A new, initialised, autoreleased ship of `type` whose speed is the catalogue fraction
    // times `speedUnit` (points per second); null for a type outside the catalogue.
    static QBEnemy* create(int type, float speedUnit);

    // Multiplies the speed by the level's unit, then initialises the node.
    bool init(float speedUnit);
    // Tags the ship, records its kind as met, gives Meteor and Mine full effect, takes the
    // frame size from the sprite sheet and assembles flame, hull and effects node.
    bool init() override;
    ~QBEnemy() override;

    // Put on a battle's field: its deaths are reported to that battle's level from now on.
    void joinBattle(const QBBattleContext& battle) { m_battle = &battle; }

    // Resistance to hits of `type`: the recorded value, 0 for any type without one.
    float resist(QBProjectile::Type type) const;
    // Hit points a hit of `damage` and `type` takes from this ship.
    float damageAfterResistance(float damage, QBProjectile::Type type) const;
    // One hit, resistance applied; the hit that takes the last hit point destroys the ship
    // (hits on a destroyed ship change nothing).
    void setDamage(float damage, QBProjectile::Type type);

    // The class's hit flash (sheet bands 2, 3, 1), shared by every ship of the class.
    virtual eng::Animation* hitAnimation() = 0;
    // Adds the three frames of the hit flash, cut from this ship's sheet, to `animation`
    // (the class sets the timing).
    void fillPrototype(eng::Animation* animation) const;

    // Completion callbacks of the two death explosions.
    void deathAnim1Complete(QBExplosion* explosion);
    void destroy(QBExplosion* explosion);

    // The ship frame's size in the node's own unscaled space; 0 once the ship is destroyed.
    float getWidth() const { return m_destroyed ? 0.f : m_frameSize.width; }
    float getHeight() const { return m_destroyed ? 0.f : m_frameSize.height; }

    Type type() const { return m_type; }
    float hp() const { return m_hp; }
    float maxHp() const { return m_maxHp; }
    float speed() const { return m_speed; }
    float baseDamage() const { return m_baseDamage; }
    int reward() const { return m_reward; }
    const std::string& spriteFile() const { return m_spriteFile; }
    float spawnMin() const { return m_spawnMin; }
    float spawnMax() const { return m_spawnMax; }
    eng::Vec2 flameOffset() const { return m_flameOffset; }
    float sinkSpeed() const { return m_sinkSpeed; }
    bool isDestroyed() const { return m_destroyed; }
    const std::map<int, float>& resistances() const { return m_resistances; }

    // The ship's body, attached and destroyed by the level; null until it is on the field.
    b2Body* body() const { return m_body; }
    void setBody(b2Body* body) { m_body = body; }

    // The parts (null when absent: no art, a wreck without flame or hull, no hit yet).
    eng::Sprite* hull() const { return m_hull.get(); }
    eng::Sprite* flame() const { return m_flame.get(); }
    eng::Node* effectsNode() const { return m_effects.get(); }
    QBProgressBar* healthBar() const { return m_healthBar.get(); }
    // The colour-blind aid's danger mark over a ship that takes a whole base (null for the
    // others and once the ship is destroyed); shown while the aid is on.
    eng::Sprite* dangerMark() const { return m_dangerMark.get(); }
    void showAid(bool shown);

protected:
    explicit QBEnemy(const QBEnemyRecord& record);

    Type m_type;
    float m_hp;
    float m_maxHp;
    float m_speed;
    float m_baseDamage;
    int m_reward;
    std::string m_spriteFile;
    float m_spawnMin;
    float m_spawnMax;
    std::map<int, float> m_resistances;  // keyed by QBProjectile::Type
    eng::Vec2 m_flameOffset;
    float m_sinkSpeed;
    bool m_destroyed = false;
    eng::Size m_frameSize;  // one of the sheet's three bands
    b2Body* m_body = nullptr;

private:
    // A rectangle of one of a sheet's three stacked bands (0 = top).
    static eng::Rect bandRect(eng::Size frame, int band);
    static eng::Animation* flameAnimation(eng::Texture* flameSheet);
    void addFlame();
    void showHit();
    void addDangerMark();
    // The small steady mark of a hit with calm motion, at `at` of the hull.
    void showHitMark(eng::Vec2 at);
    void die(QBProjectile::Type type);

    eng::RefPtr<eng::Sprite> m_hull;
    eng::RefPtr<eng::Sprite> m_flame;
    eng::RefPtr<eng::Node> m_effects;
    eng::RefPtr<QBProgressBar> m_healthBar;
    eng::RefPtr<eng::Sprite> m_dangerMark;
    eng::RefPtr<eng::Texture> m_sheet;
    const QBBattleContext* m_battle = nullptr;  // the level's; null outside a battle
};
