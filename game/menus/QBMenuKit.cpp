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

void QBMenuKit::fitTouch(eng::TouchButton* button, float screenScale) {
    const eng::Size v = QBAppSettings::visibleSize();
    QBTouchArea::fitWithin(button, screenScale, {0, 0, v.width, v.height});
}
