#include "game/battle/QBBase.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "game/battle/QBBaseDamageExplosion.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBLevelWorld.h"
#include "game/shell/QBSoundManager.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

constexpr eng::Vec2 kTopLeft{0.f, 1.f};
constexpr eng::Vec2 kBottomLeft{0.f, 0.f};
// The building's tint standing and fallen (burnt).
constexpr eng::Color3B kStanding{255, 255, 255};
constexpr eng::Color3B kScorched{140, 128, 128};

// An image that cannot be loaded gives a default size instead of failing.
eng::Size sizeOf(const char* file) {
    eng::Texture* texture = eng::TextureCache::instance().addImage(file);
    return texture ? texture->pixelSize() : eng::Size{};
}

eng::Sprite* makePiece(const char* file, const eng::Rect* rect, eng::Vec2 anchor, eng::Vec2 at,
                       float scaleX, float scaleY, eng::Node* parent) {
    // A null rect means the whole image. The result is null when the sprite cannot be made, so
    // callers that use it must check.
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

}  // namespace

QBBaseArt QBBase::loadArtSizes() {
    return {sizeOf(kBuildingImage), sizeOf(kStripImage), sizeOf(kGapImage), sizeOf(kRowStartImage),
            sizeOf(kRowTileImage)};
}

QBBase::QBBase(QBLevel& level, QBLevelWorld& world, eng::Node* baseNode, eng::Size visible)
    : m_level(level), m_layout(computeBaseLayout(visible, loadArtSizes())) {
    addSprites(baseNode);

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
        // A gap piece shows its whole image, while a strip piece is cut out by its texture rect.
        const char* file = piece.gap ? kGapImage : kStripImage;
        makePiece(file, piece.gap ? nullptr : &piece.textureRect, kTopLeft,
                  {piece.x, m_layout.stripTop}, piece.scaleX, piece.scaleY, baseNode);
    }

    if (!m_layout.bottomRow) {
        return;
    }
    eng::Sprite* start =
        makePiece(kRowStartImage, nullptr, kBottomLeft, {0.f, 0.f}, ls, ls, baseNode);
    // contentSize() is unscaled, so the step to the next tile needs the level scale: 64 wide at
    // scale 2 moves x by 128. Without a start piece the tiles begin at the left edge.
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

void QBBase::setDamage(float d) {
    const bool wasStanding = m_health > 0.f;
    m_health = std::max(0.f, m_health - d);
    healthChanged();
    m_level.shakeLevel(d / kMaxHealth);
    // Only the hit that brings the base down loses the level: further hits in the same physics
    // step would otherwise report the defeat again.
    if (m_health == 0.f && wasStanding) {
        showWrecked();
        m_level.onBaseDestroyed();
    }
}

void QBBase::showWrecked() {
    if (!m_mainSprite || m_wreck) {
        return;
    }
    m_wreck = QBBaseWreck::create(m_mainSprite->contentSize());
    if (!m_wreck) {
        return;
    }
    // Over the building and its strip, beside the building rather than its child: the
    // building is darkened, and a child would be darkened with it.
    const eng::Rect building = m_mainSprite->boundingBox();
    m_wreck->setScale(m_mainSprite->scale());
    m_wreck->setPosition(building.origin);
    m_mainSprite->parent()->addChild(m_wreck);
    m_mainSprite->setColor(kScorched);
}

// Only draws the blast; the health is changed by setDamage().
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
    if (m_wreck) {
        m_wreck->removeFromParent(true);
        m_wreck = nullptr;
        m_mainSprite->setColor(kStanding);
    }
    healthChanged();
}

void QBBase::healthChanged() {
    // The interface comes after the base while the level is built, and shows the full health
    // it starts with itself.
    if (QBLevelGui* gui = m_level.gui()) {
        gui->baseHealthChanged(m_health, kMaxHealth);
    }
}

QBLevelInfo::LevelStatus QBBase::getLevelStatus() const {
    return QBLevelInfo::statusForHealth(m_health / kMaxHealth);
}
