#pragma once
// The base the player defends: the building at the left, the strip along the bottom carrying
// the five turret mounts, the bottom row under it and the base's sensor. Its health bar is the
// interface's (QBBaseGauge), which the base tells of every change.
//
// Building it fixes the battlefield's geometry (QBBaseLayout): the pixel scale, the lane, the
// speed unit and the mounts. Health runs from 50 down to 0; a hit that empties it makes the
// level lose, and the building burns and smokes (QBBaseWreck) until a repair restores it.

#include <box2d/box2d.h>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/QBBaseLayout.h"
#include "game/battle/QBBaseWreck.h"
#include "game/catalog/QBLevelInfo.h"

class QBEnemy;
class QBLevel;
class QBLevelWorld;

class QBBase {
public:
    static constexpr float kMaxHealth = 50.f;
    // Whether one hit of `baseDamage` takes a whole base (the ships marked as dangerous).
    static constexpr bool wrecksWholeBase(float baseDamage) { return baseDamage >= kMaxHealth; }
    static constexpr const char* kBuildingImage = "base/base_part_1.png";
    static constexpr const char* kStripImage = "base/base_part_2_1.png";
    static constexpr const char* kGapImage = "base/base_part_2_2.png";
    static constexpr const char* kRowStartImage = "base/base_part_3_1.png";
    static constexpr const char* kRowTileImage = "base/base_part_3_2.png";

    // The sizes of the five base images (zero for one that is missing).
    static QBBaseArt loadArtSizes();

    // Draws the base into `baseNode` and gives it its sensor in `world`.
    QBBase(QBLevel& level, QBLevelWorld& world, eng::Node* baseNode, eng::Size visible);
    ~QBBase();
    QBBase(const QBBase&) = delete;
    QBBase& operator=(const QBBase&) = delete;

    float health() const { return m_health; }
    float maxHealth() const { return kMaxHealth; }
    // Takes d off the health (never below 0) and shakes the level by d / maxHealth; the hit
    // that brings the health to 0 wrecks the base and makes the level lose.
    void setDamage(float d);
    void showDamageFromEnemy(QBEnemy* enemy);
    // Full health again, and the wreck cleared away.
    void restore();
    // The smoke and fire over a fallen base, or nullptr while it stands.
    QBBaseWreck* wreck() const { return m_wreck.get(); }
    QBLevelInfo::LevelStatus getLevelStatus() const;

    const QBBaseLayout& layout() const { return m_layout; }
    int levelScale() const { return m_layout.levelScale; }
    float speedUnit() const { return m_layout.speedUnit; }
    b2Body* body() const { return m_body; }
    eng::Sprite* mainSprite() const { return m_mainSprite.get(); }

private:
    void addSprites(eng::Node* baseNode);
    void healthChanged();
    void showWrecked();

    QBLevel& m_level;
    QBBaseLayout m_layout;
    float m_health = kMaxHealth;
    b2Body* m_body = nullptr;  // belongs to the level's world
    eng::RefPtr<eng::Sprite> m_mainSprite;
    eng::RefPtr<QBBaseWreck> m_wreck;
};
