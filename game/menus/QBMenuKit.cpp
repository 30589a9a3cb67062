/*
 * Works out how large menu buttons are drawn and how large an area answers a touch. Sizes are in
 * the button's own units, the minimum touch side is in screen points, and screenScale converts
 * between them. fitTouch sets the area from touchSize and then trims it at the screen's edges, so
 * the button needs its final position and scale beforehand.
 */
#include "game/menus/QBMenuKit.h"

#include <algorithm>
#include <cmath>

#include "game/shell/QBAppSettings.h"

float QBMenuKit::buttonScale(eng::Size visible, float g) {
    // At g = 2 the product is 1.3, drawn at 1; at g = 3 it is 1.95, drawn at 2.
    return visible.height == kSmallScreenHeight
               ? static_cast<float>(wholeScale(g * kSmallScreenFactor))
               : g;
}

QBTextButton* QBMenuKit::textButton(const std::string& caption, eng::Size size, float captionScale,
                                    QBButton::Handler action) {
    return QBTextButton::createInked(caption, size, std::move(action), captionScale);
}

int QBMenuKit::wholeScale(float scale) {
    return std::max(1, static_cast<int>(std::lround(scale)));
}

eng::Size QBMenuKit::touchSize(eng::Size art, float screenScale) {
    // A minimum of 40 points at scale 2 would ask for 20 units. A scale of zero or less asks for
    // nothing and leaves the art's size.
    const float least = screenScale > 0 ? minTouch() / screenScale : 0;
    return {std::max(art.width, least), std::max(art.height, least)};
}

void QBMenuKit::fitTouch(eng::TouchButton* button, float screenScale) {
    if (!button || screenScale <= 0) {
        return;
    }
    button->setTouchSize(touchSize(button->preferredSize(), screenScale));
    // The art stays in the middle of the area: each side may reach the nearer edge of the
    // screen, never below the art.
    const eng::Size v = QBAppSettings::visibleSize();
    const eng::Rect box = button->boundingBox();
    // The area grows equally on both sides, so the nearer edge sets the limit: a centre 30 points
    // from the left at scale 2 allows 2 * 30 / 2 = 30 units.
    const float halfWidth = std::min(box.midX(), v.width - box.midX());
    const float halfHeight = std::min(box.midY(), v.height - box.midY());
    const eng::Size art = button->preferredSize();
    const eng::Size area = button->touchSize();
    const eng::Size kept{std::max(art.width, std::min(area.width, 2 * halfWidth / screenScale)),
                         std::max(art.height, std::min(area.height, 2 * halfHeight / screenScale))};
    if (kept != area) {
        button->setTouchSize(kept);
    }
}
