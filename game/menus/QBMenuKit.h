#pragma once
// What the three menus share: their text buttons (caption ink, white while pressed, the
// caption being what scripts press) and the scale their buttons are drawn at.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/TouchButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBTouchTargets.h"

class QBMenuKit {
public:
    // The one screen height at which the menus draw their buttons smaller, to fit.
    static constexpr float kSmallScreenHeight = 480;
    static constexpr float kSmallScreenFactor = 0.65f;

    // The least side of a tappable area, in points: a fingertip on a phone held sideways, or
    // larger with the bigger touch areas setting (QBTouchTargets holds the rule).
    static constexpr float kMinTouch = QBTouchTargets::kMinTouch;
    static constexpr float kLargeTouch = QBTouchTargets::kLargeTouch;
    static float minTouch() { return QBTouchTargets::minTouch(); }

    // GUI scale `g`; on a screen exactly 480 high, g times 0.65 taken to a whole scale (the
    // buttons carry pixel art, whose columns go uneven at 1.3).
    static float buttonScale(eng::Size visible, float g);
    // The whole scale nearest to `scale`, at least 1: pixel art keeps even pixel columns.
    static int wholeScale(float scale);
    // `art` (in the button's own units) grown to a touch area of at least minTouch() points
    // on screen when the button is drawn at `screenScale`.
    static eng::Size touchSize(eng::Size art, float screenScale);
    // Gives `button`, drawn at `screenScale` in a menu's full-screen layer and placed already,
    // that touch area around its art, as far as the screen's edges leave room.
    static void fitTouch(eng::TouchButton* button, float screenScale);
    // A text button of `size` (a side of 0 is automatic) with its caption at `captionScale`.
    static QBTextButton* textButton(const std::string& caption, eng::Size size, float captionScale,
                                    QBButton::Handler action);
    // A button handler that calls `callback` on `menu`.
    template <typename Menu>
    static QBButton::Handler handler(Menu* menu, void (Menu::*callback)(eng::Ref*, int)) {
        return [menu, callback](eng::Ref* sender, int event) { (menu->*callback)(sender, event); };
    }
};
