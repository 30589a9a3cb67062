#pragma once
// A button with a caption in the game's bitmap font, centred (line by line for texts such as
// "Start\nwave") and scaled by the caption scale. The caption takes the highlighted colour
// while the button is highlighted. The control's caption is the text, so scripts and tools
// can press the button by it.

#include <string>

#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "game/ui/QBButton.h"

class QBTextButton : public QBButton {
public:
    // An automatic side is (caption + both margins) x scale.
    static QBTextButton* create(const std::string& text, float width, float height, Handler action,
                                float scale, eng::Color3B normalColour,
                                eng::Color3B highlightedColour);
    bool init(const std::string& text, float width, float height, Handler action, float scale,
              eng::Color3B normalColour, eng::Color3B highlightedColour);

    // The interface's text buttons: caption ink normally, white while pressed.
    static constexpr eng::Color3B kInk{78, 79, 115};
    static constexpr eng::Color3B kPressedInk{255, 255, 255};
    // A button in that look; a side of 0 is automatic.
    static QBTextButton* createInked(const std::string& text, eng::Size size, Handler action,
                                     float scale = 1);

    void setHighlighted(bool highlighted) override;
    const char* className() const override { return "QBTextButton"; }

    eng::Label* label() const { return m_label.get(); }

private:
    eng::RefPtr<eng::Label> m_label;
    eng::Color3B m_normalColour;
    eng::Color3B m_highlightedColour;
};
