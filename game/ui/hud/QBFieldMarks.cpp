/*
 * Builds the marks from a single piece of art: fill stretches and tints the blank rectangle to
 * cover a box, and rangeStrip and moveMarks gather such fills under a fresh node, which the caller
 * has to add to the scene. A piece whose art is missing is skipped, so that node can come back
 * empty.
 */
#include "game/ui/hud/QBFieldMarks.h"

#include "game/battle/QBTurret.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

eng::Sprite* QBFieldMarks::fill(const eng::Rect& box, eng::Color3B ink, uint8_t opacity) {
    eng::Sprite* sprite = QBUiArt::sprite(QBUiArt::kRect);
    if (!sprite) {
        return nullptr;
    }
    const eng::Size tex = sprite->contentSize();
    sprite->setAnchorPoint({0.f, 0.f});
    sprite->setPosition(box.origin);
    // A texture 4 wide stretched over a box 60 wide gets a scale of 15. One without a width gets
    // 0, which avoids dividing by zero.
    sprite->setScaleX(tex.width > 0.f ? box.size.width / tex.width : 0.f);
    sprite->setScaleY(tex.height > 0.f ? box.size.height / tex.height : 0.f);
    sprite->setColor(ink);
    sprite->setOpacity(opacity);
    return sprite;
}

eng::Rect QBFieldMarks::turretBox(const QBTurret& turret) {
    const float s = turret.scale();
    const float w = turret.getWidth() * s;
    const float h = turret.getHeight() * s;
    const eng::Vec2 at = turret.position();
    // The position is the middle of the bottom edge: a 20 by 30 turret at scale 2 standing at
    // (100, 50) covers x 80 to 120 and y 50 to 110.
    return {at.x - w / 2.f, at.y, w, h};
}

eng::Node* QBFieldMarks::rangeStrip(const QBTurret& turret, float top) const {
    eng::Node* strip = eng::Node::create();
    // A turret without a range gets an empty node, not a null one.
    if (turret.rangeWidth() <= 0.f) {
        return strip;
    }
    const eng::Rect box = QBTurretWindowLayout::rangeStrip(
        turret.position().x, turretBox(turret).maxY(), turret.rangeWidth(), top);
    if (eng::Sprite* inside = fill(box, kStripInk, kStripOpacity)) {
        strip->addChild(inside);
    }
    // The edges lie just inside the strip, so a ship between them is in range.
    const eng::Rect edges[] = {{box.minX(), box.minY(), m_edge, box.size.height},
                               {box.maxX() - m_edge, box.minY(), m_edge, box.size.height}};
    // With m_edge at 2, a strip from x 10 to 50 gets its lines at 10 to 12 and 48 to 50.
    for (const eng::Rect& edge : edges) {
        if (eng::Sprite* line = fill(edge, kStripInk, kEdgeOpacity)) {
            strip->addChild(line);
        }
    }
    return strip;
}

eng::Node* QBFieldMarks::moveMarks(const QBTurret& moving,
                                   const std::vector<eng::Rect>& targets) const {
    eng::Node* marks = eng::Node::create();
    // The turret on the move in a frame twice as heavy: the one thing the player picked.
    addGlow(marks, turretBox(moving), kMovingInk, kMovingOpacity, 2.f * m_edge);
    for (const eng::Rect& target : targets) {
        addGlow(marks, target, kTargetInk, kTargetOpacity, m_edge);
    }
    return marks;
}

void QBFieldMarks::addGlow(eng::Node* to, const eng::Rect& box, eng::Color3B ink, uint8_t opacity,
                           float thickness) const {
    if (eng::Sprite* glow = fill(box, ink, opacity)) {
        to->addChild(glow);
    }
    // The bars go in after the fill so that they draw over it, and they use kEdgeOpacity whatever
    // the fill's opacity is.
    for (const eng::Rect& bar : QBTurretWindowLayout::frameBars(box, thickness)) {
        if (eng::Sprite* line = fill(bar, ink, kEdgeOpacity)) {
            to->addChild(line);
        }
    }
}
