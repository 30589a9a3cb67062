/*
 * Builds inked text buttons and picks their scale: with `g` 2, height 480 gives 1.3, and height
 * 481 gives 2.
 */
#include "game/menus/QBMenuKit.h"


float QBMenuKit::buttonScale(eng::Size visible, float g) {
    return visible.height == kSmallScreenHeight ? g * kSmallScreenFactor : g;
}

QBTextButton* QBMenuKit::textButton(const std::string& caption, eng::Size size, float captionScale,
                                    QBButton::Handler action) {
    return QBTextButton::createInked(caption, size, std::move(action), captionScale);
}
