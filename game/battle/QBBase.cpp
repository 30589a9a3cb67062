#include "game/battle/QBBase.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "game/battle/QBBaseDamageExplosion.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBLevelWorld.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/QBUiArt.h"

namespace {

constexpr eng::Vec2 kTopLeft{0.f, 1.f};
constexpr eng::Vec2 kBottomLeft{0.f, 0.f};
// Health-bar markers: two icons at the two-star threshold, three at the three-star one.
constexpr eng::Rect kMarkerIcon{242, 0, 10, 10};
constexpr float kTwoStarsMark = QBLevelInfo::kTwoStarsHealth;
constexpr float kThreeStarsMark = QBLevelInfo::kThreeStarsHealth;

eng::Size sizeOf(const char* file) {
    eng::Texture* texture = eng::TextureCache::instance().addImage(file);
    return texture ? texture->pixelSize() : eng::Size{};
}

eng::Sprite* makePiece(const char* file, const eng::Rect* rect, eng::Vec2 anchor, eng::Vec2 at,
                       float scaleX, float scaleY, eng::Node* parent) {
    eng::Sprite* sprite = rect ? eng::Sprite::create(file, *rect) : eng::Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    parent->addChild(sprite);
    return sprite;
}

// A row of `count` marker icons side by side, as one node.
eng::Node* markerIcons(int count) {
    eng::Node* node = eng::Node::create();
    float x = 0.f;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* icon = eng::Sprite::create(QBUiArt::kIcons, kMarkerIcon);
        if (!icon) {
            break;
        }
        icon->setAnchorPoint({0.f, 0.5f});
        icon->setPosition(x, kMarkerIcon.size.height / 2.f);
        node->addChild(icon);
        x += icon->contentSize().width;
    }
    node->setContentSize({x, kMarkerIcon.size.height});
    return node;
}

}  // namespace

QBBaseArt QBBase::loadArtSizes() {
    return {sizeOf(kBuildingImage), sizeOf(kStripImage), sizeOf(kGapImage), sizeOf(kRowStartImage),
            sizeOf(kRowTileImage)};
}

QBBase::QBBase(QBLevel& level, QBLevelWorld& world, eng::Node* baseNode, eng::Size visible)
    : m_level(level), m_layout(computeBaseLayout(visible, loadArtSizes())) {
    addSprites(baseNode);
    addHealthBar(baseNode);

    // A ship reaches the base when its box crosses into the left half of the building.
    m_body = world.createBox(b2_staticBody, {0.f, 0.5f * visible.height},
                             {m_layout.bodyHalfWidth, 0.5f * visible.height}, QBLevelWorld::Base);
}

QBBase::~QBBase() = default;

void QBBase::addSprites(eng::Node* baseNode) {
    const float ls = static_cast<float>(m_layout.levelScale);
    m_mainSprite =
        makePiece(kBuildingImage, nullptr, kTopLeft, {0.f, m_layout.buildingTop}, ls, ls, baseNode);

    for (const QBStripPiece& piece : m_layout.strip) {
        const char* file = piece.gap ? kGapImage : kStripImage;
        makePiece(file, piece.gap ? nullptr : &piece.textureRect, kTopLeft,
                  {piece.x, m_layout.stripTop}, piece.scaleX, piece.scaleY, baseNode);
    }

    if (!m_layout.bottomRow) {
        return;
    }
    eng::Sprite* start =
        makePiece(kRowStartImage, nullptr, kBottomLeft, {0.f, 0.f}, ls, ls, baseNode);
    float x = start ? start->contentSize().width * ls : 0.f;
    for (int i = 0; i < m_layout.rowTiles; ++i) {
        eng::Sprite* tile =
            makePiece(kRowTileImage, nullptr, kBottomLeft, {x, 0.f}, ls, ls, baseNode);
        if (!tile) {
            break;
        }
        x += tile->contentSize().width * ls;
    }
}

void QBBase::addHealthBar(eng::Node* baseNode) {
    const float ls = static_cast<float>(m_layout.levelScale);
    m_healthBar = QBProgressBar::create(m_layout.healthBarSize.width, m_layout.healthBarSize.height,
                                        QBProgressBar::BorderThick);
    if (!m_healthBar) {
        return;
    }
    m_healthBar->setScale(ls);
    m_healthBar->setValueBarColor(
        QBProgressBar::healthColour(QBAppSettings::instance()->colourAid()));
    m_healthBar->setAnchorPoint(kTopLeft);
    m_healthBar->setPosition(m_layout.healthBarTopLeft);
    m_healthBar->addMarker(kTwoStarsMark, {255, 255, 255}, 1.f, markerIcons(2));
    m_healthBar->addMarker(kThreeStarsMark, {255, 255, 255}, 1.f, markerIcons(3));
    baseNode->addChild(m_healthBar);
}

void QBBase::showAid(bool shown) {
    if (m_healthBar) {
        m_healthBar->setValueBarColor(QBProgressBar::healthColour(shown));
    }
}

void QBBase::setDamage(float d) {
    const bool wasStanding = m_health > 0.f;
    m_health = std::max(0.f, m_health - d);
    if (m_healthBar) {
        m_healthBar->setValue(m_health / kMaxHealth);
    }
    m_level.shakeLevel(d / kMaxHealth);
    // Only the hit that brings the base down loses the level: further hits in the same physics
    // step would otherwise report the defeat again.
    if (m_health == 0.f && wasStanding) {
        m_level.onBaseDestroyed();
    }
}

void QBBase::showDamageFromEnemy(QBEnemy* enemy) {
    if (!m_mainSprite || !enemy) {
        return;
    }
    QBBaseDamageExplosion* explosion = QBBaseDamageExplosion::create();
    if (!explosion) {
        return;
    }
    // The blast is drawn over the building as its child, so the ship's place is turned into the
    // building's own space (scaled and anchored at its top-left corner).
    const eng::Vec2 world = enemy->parent()
                                ? enemy->parent()->convertToWorldSpace(enemy->position())
                                : enemy->position();
    explosion->setPosition(m_mainSprite->convertToNodeSpace(world));
    explosion->setScale(2.f);
    m_mainSprite->addChild(explosion);
    explosion->play(QBSoundManager::SoundExplosion);
}

void QBBase::restore() {
    m_health = kMaxHealth;
    if (m_healthBar) {
        m_healthBar->animateValue(1.f);
    }
}

QBLevelInfo::LevelStatus QBBase::getLevelStatus() const {
    return QBLevelInfo::statusForHealth(m_health / kMaxHealth);
}
