#include "game/menus/QBMenuKit.h"

#include "game/ui/hud/QBLevelGui.h"

float QBMenuKit::buttonScale(eng::Size visible, float g) {
    return visible.height == kSmallScreenHeight ? g * kSmallScreenFactor : g;
}

QBTextButton* QBMenuKit::textButton(const std::string& caption, eng::Size size, float captionScale,
                                    QBButton::Handler action) {
    return QBTextButton::create(caption, size.width, size.height, std::move(action), captionScale,
                                QBLevelGui::kCaptionInk, QBLevelGui::kWhite);
}
