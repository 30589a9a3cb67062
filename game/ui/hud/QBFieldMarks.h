#pragma once
// What the turret windows draw over the battlefield: the spotlight on the selected turret with
// the strip it watches, and, while a turret is being moved, a frame on it and a glow on every
// place it can go to. Plain tinted sprites of the blank rectangle, in screen points; none of
// them takes a touch.

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class QBTurret;

class QBFieldMarks {
public:
    static constexpr eng::Color3B kStripInk{44, 232, 245};   // the player's cyan
    static constexpr eng::Color3B kMovingInk{254, 231, 97};  // the turret on the move
    static constexpr eng::Color3B kTargetInk{99, 199, 77};   // where it may go
    static constexpr uint8_t kStripOpacity = 60;
    static constexpr uint8_t kTargetOpacity = 90;
    static constexpr uint8_t kMovingOpacity = 50;
    static constexpr uint8_t kEdgeOpacity = 220;

    // `edge` is the width of a drawn line, in points (a whole number of screen pixels).
    explicit QBFieldMarks(float edge) : m_edge(edge) {}

    // A sprite covering `box` in `ink`; nullptr without the art.
    static eng::Sprite* fill(const eng::Rect& box, eng::Color3B ink, uint8_t opacity);
    // The turret as drawn: its foot is its position, and it is scaled like the battlefield.
    static eng::Rect turretBox(const QBTurret& turret);

    // The strip `turret`'s range sensor covers, from the turret's top up to `top`: a faint
    // fill between two bright edges. Nothing for a turret without a sensor.
    eng::Node* rangeStrip(const QBTurret& turret, float top) const;
    // A glow in a heavy frame on `moving`, and a glow in a frame on each of `targets`.
    eng::Node* moveMarks(const QBTurret& moving, const std::vector<eng::Rect>& targets) const;

private:
    // A fill of `box` and a frame `thickness` wide round it.
    void addGlow(eng::Node* to, const eng::Rect& box, eng::Color3B ink, uint8_t opacity,
                 float thickness) const;

    float m_edge;
};
