#pragma once
// The one window slot of the level's interface and the windows waiting for it.
//
// Opening a window closes the open one first, switches the HUD's controls off, lays the
// window's overlay (a dimmer, or the spotlight or empty cover the slot interaction prepared)
// and pauses the level; closing it takes both away, resumes the level and opens the next
// window waiting, if any. The level paused and resumed is the interface's own, while it lives.
// Every window is added to `layer` (the interface node), which is also the window host its close
// button finds.

#include <cstddef>
#include <deque>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class QBFieldMarks;
class QBLevelGui;
class QBLevelPauseWindow;
class QBTurret;
class QBWindow;

class QBWindowStack {
public:
    QBWindowStack(QBLevelGui& gui, eng::Size visible, float guiScale);
    ~QBWindowStack();
    QBWindowStack(const QBWindowStack&) = delete;
    QBWindowStack& operator=(const QBWindowStack&) = delete;

    void open(QBWindow* window);
    // Only the open window can be closed; any other is left alone.
    void close(QBWindow* window, bool clearSelection);
    // Opens `window` now if none is open and none waits, else after those before it.
    void openInTurn(QBWindow* window);
    // Opens an outcome window scaled down, if need be, so that its `panel` fits the screen.
    void openOutcome(QBWindow* window, eng::Size panel);

    // The cover the next window opens over (the spotlight on a turret, an empty one for a
    // move), in place of the dimmer.
    void prepareOverlay(eng::Node* overlay) { m_overlay = overlay; }
    // Black over everything but the turret's drawn box, and the strip the turret watches.
    eng::Node* makeSpotlight(const QBTurret& turret) const;
    // The marks' painter at the battlefield's pixel size.
    QBFieldMarks fieldMarks() const;
    // The pause window, made once and opened again each time.
    QBWindow* pauseWindow();

    // The interface is going: nothing waits any more, and the open window closes.
    void shutDown();

    QBWindow* current() const { return m_window.get(); }
    eng::Node* overlay() const { return m_overlay.get(); }
    size_t waiting() const { return m_waiting.size(); }

private:
    // A black cover of the dimmer's opacity over `box` of the screen.
    eng::Sprite* makeCover(const eng::Rect& box) const;
    // The dimmer under a window: black over the whole visible area.
    eng::Node* makeDimmer() const;
    void openNextWaiting();

    QBLevelGui& m_gui;
    eng::Size m_visible;
    float m_guiScale = 1.f;
    eng::RefPtr<QBWindow> m_window;
    eng::RefPtr<eng::Node> m_overlay;
    eng::RefPtr<QBLevelPauseWindow> m_pauseWindow;
    std::deque<eng::RefPtr<QBWindow>> m_waiting;  // to open in turn
    bool m_opening = false;                       // inside open
};
