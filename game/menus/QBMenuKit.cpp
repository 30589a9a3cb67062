#include "game/menus/QBMenuKit.h"

#include <algorithm>
#include <cmath>

#include "game/shell/QBAppSettings.h"

float QBMenuKit::buttonScale(eng::Size visible, float g) {
    return visible.height == kSmallScreenHeight ? g * kSmallScreenFactor : g;
}

QBTextButton* QBMenuKit::textButton(const std::string& caption, eng::Size size, float captionScale,
                                    QBButton::Handler action) {
    return QBTextButton::createInked(caption, size, std::move(action), captionScale);
}

int QBMenuKit::wholeScale(float scale) {
    return std::max(1, static_cast<int>(std::lround(scale)));
}

float QBMenuKit::minTouch() {
    return QBAppSettings::instance()->largeTouch() ? kLargeTouch : kMinTouch;
}

eng::Size QBMenuKit::touchSize(eng::Size art, float screenScale) {
    const float least = screenScale > 0 ? minTouch() / screenScale : 0;
    return {std::max(art.width, least), std::max(art.height, least)};
}

void QBMenuKit::fitTouch(eng::TouchButton* button, float screenScale) {
    if (button) {
        button->setTouchSize(touchSize(button->preferredSize(), screenScale));
    }
}
