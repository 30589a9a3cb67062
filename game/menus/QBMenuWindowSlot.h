#pragma once
// The one window a menu shows at a time (the main menu's play window, the bestiary's enemy
// card) with what a menu adds to it: the window centred on the visible area and scaled by the
// GUI scale, a close button on the window's top-right corner, and optionally a dimmer over the
// whole screen under the window. Closing removes all three.
//
// The menu keeps its own buttons off while the window is open; the slot only opens and
// closes. A second open while one is shown is refused, so a double tap opens one window.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBWindow.h"

class QBMenuWindowSlot {
public:
    // Black at this opacity over the screen, under the window.
    static constexpr uint8_t kDimmerOpacity = 160;

    // Shows `window` (of panel size `panel`, unscaled) in `layer`; the close button runs
    // `onClose`. False, and nothing added, when a window is already open or `window` is null.
    bool open(eng::Node* layer, QBWindow* window, eng::Size panel, bool dimmed,
              QBButton::Handler onClose);
    // Removes the window, its close button and the dimmer; nothing when none is open.
    void close();
    bool isOpen() const { return static_cast<bool>(m_window); }

    QBWindow* window() const { return m_window.get(); }
    QBIconButton* closeButton() const { return m_close.get(); }
    eng::Node* dimmer() const { return m_dimmer.get(); }

    // Where the close button's centre goes for a window of `panel` scaled by `scale` centred in
    // `visible`: on the window's top-right corner.
    static eng::Vec2 closeButtonAt(eng::Size visible, eng::Size panel, float scale);
    // The whole scale a window of `panel` is drawn at: GUI scale `g`, or less (at least 1)
    // where the panel and the close button on its corner would leave the screen.
    static float windowScale(eng::Size visible, eng::Size panel, float g);
    // The close button's art, in window units.
    static constexpr eng::Size kCloseButton{45, 39};

    // Makes the state dump report, as its open window, the window a menu on screen shows.
    static void reportToDump();

private:
    static eng::Node* makeDimmer(eng::Size visible);

    eng::RefPtr<QBWindow> m_window;
    eng::RefPtr<QBIconButton> m_close;
    eng::RefPtr<eng::Node> m_dimmer;
};
