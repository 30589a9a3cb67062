#pragma once
// The base of every button of the game: the engine's touch button with the interface's two
// stretchable backgrounds, no zoom when pressed, and per-event handler lists.
//
// A handler gets the button (sender) and the control event that fired. The handler given to
// create() runs on touch up inside; the click sound is registered after it, so the game's
// action always runs before the sound starts.

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/TouchButton.h"

class QBButton : public eng::TouchButton {
public:
    enum ControlEvent : int {
        ControlEventTouchDown = 1,
        ControlEventTouchUpInside = 32,
    };
    enum ControlState : int {
        ControlStateNormal = 1,
        ControlStateHighlighted = 2,
        ControlStateDisabled = 4,
    };
    using Handler = std::function<void(eng::Ref* sender, int controlEvent)>;

    // Space kept around a button's content when its size is automatic.
    static constexpr float kVerticalMargin = 7;
    static constexpr float kHorizontalMargin = 10;

    // A background-only button. A width or height of 0 or less is automatic (the margins).
    static QBButton* create(float width, float height, Handler action);
    bool init(float width, float height, Handler action);

    // `controlEvents` is a mask of ControlEvent values.
    void addHandler(int controlEvents, Handler handler);
    // Runs, in order of registration, every handler registered for the event.
    void sendActions(int controlEvent);

    const char* className() const override { return "QBButton"; }

    // Disabled wins over highlighted.
    ControlState controlState() const;

    // The size a button takes for content of `content` (scaled by `scale`): a requested side
    // of 0 or less becomes the content plus both margins, times the scale.
    static eng::Size automaticSize(float width, float height, eng::Size content, float scale = 1);

private:
    void playClickSound(eng::Ref* sender, int controlEvent);

    std::vector<std::pair<int, Handler>> m_handlers;
};
