/*
 * Turns a key into a tap: the key's captions come from a table, the first one that finds a control
 * gives a point, and a touch begins and ends there through the director.
 */
#include "game/drivers/KeyboardShortcuts.h"

#include <utility>

#include "engine/input/Control.h"
#include "engine/scene/Director.h"
#include "game/drivers/ScriptRunner.h"

namespace {

// A touch id of its own, so a key's tap never merges with the mouse or a finger.
constexpr int kKeyTouchId = 1001;

// Caption order is priority: when both a close and a pause control can be found, Escape taps
// close.
const std::pair<eng::Key, std::vector<std::string>> kBindings[] = {
    {eng::Key::Escape, {"close", "pause", "Back"}},
    {eng::Key::Space, {"Start\nwave"}},
    {eng::Key::F, {"x2"}},
    {eng::Key::M, {"mines"}},
    {eng::Key::R, {"meteors"}},
    {eng::Key::H, {"health"}},
};

}  // namespace

const std::vector<std::string>& KeyboardShortcuts::captionsFor(eng::Key key) {
    // Static because a reference to it is returned.
    static const std::vector<std::string> kNone;
    for (const auto& [bound, captions] : kBindings) {
        if (bound == key) {
            return captions;
        }
    }
    return kNone;
}

bool KeyboardShortcuts::press(eng::Key key) {
    for (const std::string& caption : captionsFor(key)) {
        if (const eng::Control* control = ScriptRunner::findControl(caption)) {
            const eng::Rect box = control->worldBoundingBox();
            const eng::Vec2 centre{box.midX(), box.midY()};
            eng::Director& director = eng::Director::instance();
            // Both touches use the centre computed beforehand, so the control is not read again
            // once the press has been handled.
            director.dispatchEvent({eng::InputEvent::Kind::TouchBegan, kKeyTouchId, centre});
            director.dispatchEvent({eng::InputEvent::Kind::TouchEnded, kKeyTouchId, centre});
            return true;
        }
    }
    return false;
}

void KeyboardShortcuts::install() {
    eng::Director::instance().setKeyHandler([](eng::Key key) { press(key); });
}
