/*
 * Turns the browser's touch, mouse and key events into engine events as they arrive and holds them
 * until the next take. Each static callback gets the WebInput back as its user data. Touches and
 * mouse are mapped to points at once and go through m_touches, which is handed the queue to add
 * to, while keys are queued directly. A callback's answer decides whether the browser still acts
 * on the event itself.
 */
#include "backends/web/WebInput.h"

#include "backends/web/WebScript.h"

namespace eng {

WebInput::WebInput(const std::string& canvas, ToPoints toPoints)
    : m_canvas(canvas), m_toPoints(std::move(toPoints)) {
    // Taken from the member, not the argument, so the destructor can name the same element. The
    // callbacks hold `this`, so the object must stay at its address while they are set.
    const char* target = m_canvas.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                      &WebInput::onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebInput::onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebInput::onKey);
}

// Each callback is taken off with the target and capture flag it was set with; one left behind
// would be called with a destroyed object.
WebInput::~WebInput() {
    const char* target = m_canvas.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::take(std::vector<InputEvent>& out) {
    // Added after whatever the caller already has in `out`; the clear then keeps an event from
    // being delivered twice.
    out.insert(out.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

// The DOM names a letter key by the character it gives, so Shift or Caps Lock turns "f" into "F".
// The comparison is exact, hence both cases in the table.
Key WebInput::keyOf(const std::string& domKey) {
    static const struct {
        const char* dom;
        Key key;
    } kKeys[] = {{"Escape", Key::Escape}, {" ", Key::Space}, {"f", Key::F}, {"F", Key::F},
                 {"m", Key::M},           {"M", Key::M},     {"r", Key::R}, {"R", Key::R},
                 {"h", Key::H},           {"H", Key::H}};
    for (const auto& k : kKeys) {
        if (domKey == k.dom) {
            return k.key;
        }
    }
    return Key::None;
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The list also holds fingers that did nothing in this event. With two fingers down and
        // only the second moving, the first is skipped here.
        if (!t.isChanged) {
            continue;
        }
        // Touch places already count from the canvas's corner, so they need no correction as the
        // mouse's do.
        const Vec2 at =
            input.m_toPoints({static_cast<float>(t.targetX), static_cast<float>(t.targetY)});
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                input.m_touches.fingerDown(t.identifier, at, input.m_pending);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                input.m_touches.fingerMoved(t.identifier, at, input.m_pending);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
            case EMSCRIPTEN_EVENT_TOUCHCANCEL:
                input.m_touches.fingerUp(t.identifier, at, type == EMSCRIPTEN_EVENT_TOUCHCANCEL,
                                         input.m_pending);
                break;
            default:
                break;
        }
    }
    // Taken: no scrolling, zooming or mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    constexpr unsigned short kMainButton = 0;
    // The move and release are the window's (a drag may leave the canvas), so the place is
    // taken from the page's corner to the canvas's, which the safe-area insets may move.
    float left = 0;
    float top = 0;
    ow_js_element_corner(input.m_canvas.c_str(), &left, &top);
    // With the canvas's corner at (20, 10), a click at (150, 90) in the window becomes (130, 80)
    // on the canvas. A place left of or above the canvas comes out negative.
    const Vec2 at = input.m_toPoints(
        {static_cast<float>(event->clientX) - left, static_cast<float>(event->clientY) - top});
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            // Other buttons are left to the browser, so the context menu still works.
            if (event->button != kMainButton) {
                return EM_FALSE;
            }
            input.m_touches.mouseDown(at, input.m_pending);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            input.m_touches.mouseMoved(at, input.m_pending);
            // Moves and releases are heard for the whole window, so they are passed on for the
            // rest of the page to use as well.
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button == kMainButton) {
                input.m_touches.mouseUp(at, input.m_pending);
            }
            return EM_FALSE;
        default:
            return EM_FALSE;
    }
}

EM_BOOL WebInput::onKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    const Key key = keyOf(event->key);
    // Ctrl+R must reload the page, not press the game's R. Shift is not checked, so Shift+F still
    // counts as F.
    if (key == Key::None || event->ctrlKey || event->altKey || event->metaKey) {
        return EM_FALSE;  // the browser's own shortcuts stay the browser's
    }
    // A held key is queued once, but its repeats are still answered true below; otherwise holding
    // Space would scroll the page.
    if (!event->repeat) {
        InputEvent e;
        e.kind = InputEvent::Kind::KeyPressed;
        e.key = key;
        input.m_pending.push_back(e);
    }
    return EM_TRUE;
}

}  // namespace eng
