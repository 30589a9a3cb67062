#pragma once
// A toggle: an icon button whose pushed flag is its state, shown by the highlighted look.
// Every tap that begins and ends inside flips the state and fires the touch-up-inside handlers
// once; a touch released outside leaves the state as it was. The look does not follow the
// finger while it moves.
//
// The handlers run while the flag still reads pushed in both directions (it is set before the
// handlers when switching on and cleared after them when switching off), so a handler should
// keep its own copy of the state rather than read isPushed(). A handler that sets the state
// itself (setPushed) has the last word: a toggle of more than two states stays pushed.

#include "game/ui/QBIconButton.h"

class QBStateIconButton : public QBIconButton {
public:
    static QBStateIconButton* create(eng::Sprite* icon, eng::Sprite* highlightedIcon, float width,
                                     float height, Handler action);

    // Sets the state and shows the matching look (highlighted when pushed).
    void setPushed(bool pushed);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    void onExit() override;
    // Disabling keeps the state (the plain button's disabling ends its press).
    void setEnabled(bool enabled) override;

    const char* className() const override { return "QBStateIconButton"; }

private:
    static constexpr int kNoTouch = -1;
    int m_touchId = kNoTouch;
    bool m_setMeanwhile = false;  // the state was set while the handlers ran
};
