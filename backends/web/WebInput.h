#pragma once
// The canvas's touches and mouse, and the game's keys, as the engine's events. Touches are taken
// whole by the page (their callbacks answer true), so the browser sends no mouse events made up
// from them and a tap counts once. Places are CSS pixels from the canvas's top left, turned into
// points by the backend's mapping; the mouse's button is watched on the whole window, so a drag
// released outside the canvas still ends.

#include <emscripten/html5.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/web/TouchTracker.h"
#include "engine/platform/Backend.h"

namespace eng {

class WebInput {
public:
    using ToPoints = std::function<Vec2(Vec2 cssFromTopLeft)>;

    WebInput(const std::string& canvas, ToPoints toPoints);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Moves the events that arrived since the last call to `out`.
    void take(std::vector<InputEvent>& out);
    // The page went away: touches still down will never end.
    void cancelAll() { m_touches.cancelAll(m_pending); }
    // The engine's key for a DOM KeyboardEvent.key; Key::None for keys the game does not bind.
    static Key keyOf(const std::string& domKey);

private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    std::string m_canvas;
    ToPoints m_toPoints;
    TouchTracker m_touches;
    std::vector<InputEvent> m_pending;
};

}  // namespace eng
