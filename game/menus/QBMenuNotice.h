#pragma once
// A short notice over a menu: one or two lines on a panel in the lower middle of the screen,
// saying for instance what unlocks the level just tapped. It stays a few seconds, then fades
// and removes itself; a new notice on the same layer replaces the one shown.

#include <string>

#include "engine/scene/Node.h"

class QBMenuNotice {
public:
    static constexpr float kShownSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.5f;
    // The tag the notice's node carries on its layer.
    static constexpr int kTag = 7300;

    // Shows `text` over `layer` (a menu scene's content) at GUI scale `g`; nullptr without art.
    static eng::Node* show(eng::Node* layer, const std::string& text, eng::Size visible, float g);
};
