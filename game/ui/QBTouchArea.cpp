/*
 * Sizes a button's touch area from its art and on-screen scale, then trims it to a given room if
 * the caller asks.
 */
#include "game/ui/QBTouchArea.h"

#include <algorithm>

#include "game/shell/QBAppSettings.h"

float QBTouchArea::minTouch() {
    return QBAppSettings::instance()->largeTouch() ? kLargeTouch : kMinTouch;
}

eng::Size QBTouchArea::touchSize(eng::Size art, float screenScale) {
    // Dividing turns screen points into the button's own units: 44 points at scale 0.5 need 88
    // units. A scale of zero or less leaves just the art size.
    const float least = screenScale > 0 ? minTouch() / screenScale : 0;
    return {std::max(art.width, least), std::max(art.height, least)};
}

void QBTouchArea::fit(eng::TouchButton* button, float screenScale) {
    if (button) {
        button->setTouchSize(touchSize(button->preferredSize(), screenScale));
    }
}

void QBTouchArea::fitWithin(eng::TouchButton* button, float screenScale, const eng::Rect& room) {
    if (!button || screenScale <= 0) {
        return;
    }
    fit(button, screenScale);
    // The art stays in the middle of the area: each side may reach the nearer edge.
    const eng::Rect box = button->boundingBox();
    const eng::Size art = button->preferredSize();
    const float halfWidth = std::min(box.midX() - room.minX(), room.maxX() - box.midX());
    const float halfHeight = std::min(box.midY() - room.minY(), room.maxY() - box.midY());
    const eng::Size area = button->touchSize();
    // The smaller half is doubled because the area is centred. The outer max keeps the art's size
    // even when the centre lies outside the room and a half is negative.
    const eng::Size kept{std::max(art.width, std::min(area.width, 2 * halfWidth / screenScale)),
                         std::max(art.height, std::min(area.height, 2 * halfHeight / screenScale))};
    if (kept != area) {
        button->setTouchSize(kept);
    }
}
