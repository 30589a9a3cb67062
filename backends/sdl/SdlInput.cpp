/*
 * Takes one SDL event at a time and appends the engine events it leads to, possibly none, to the
 * caller's list. translate picks the handler by event type; the mouse and finger handlers turn
 * positions into points with the origin at the bottom left and remember which touches are down, so
 * that a move or an end is reported only for a touch that began. setBackground works on the same
 * state: it cancels those touches before it reports the change.
 */
#include "backends/sdl/SdlInput.h"

#include <algorithm>

namespace eng {

using Kind = InputEvent::Kind;

// A key without a case here gives Key::None, which translate drops, so a new binding must be added
// here before the game can see it.
Key SdlInput::keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_f:
            return Key::F;
        case SDLK_m:
            return Key::M;
        case SDLK_r:
            return Key::R;
        case SDLK_h:
            return Key::H;
        default:
            return Key::None;
    }
}

// Takes x and y as already in the picture's points and only flips y: in a picture 720 high, y 0 at
// the top becomes 720.
Vec2 SdlInput::fromWindow(int x, int y) const {
    return {static_cast<float>(x), m_size.height - static_cast<float>(y)};
}

// Goes from a fraction of the window to a window position, then to a fraction of the picture, then
// to points. With a 1600x900 window and a 1280x720 picture at (160, 90), x 0.5 is 800, less 160 is
// 640, half the picture. Nothing is clamped: a finger on the left border at x 0 gives -0.125 of
// the width, a point outside the picture.
Vec2 SdlInput::fromNormalized(float x, float y) const {
    // An empty window or picture takes the whole-window mapping, which also keeps the divisions
    // below from dividing by zero.
    if (m_window.width <= 0.f || m_window.height <= 0.f || m_picture.size.width <= 0.f ||
        m_picture.size.height <= 0.f) {
        return {x * m_size.width, (1.f - y) * m_size.height};
    }
    const float px = (x * m_window.width - m_picture.origin.x) / m_picture.size.width;
    const float py = (y * m_window.height - m_picture.origin.y) / m_picture.size.height;
    return {px * m_size.width, (1.f - py) * m_size.height};
}

void SdlInput::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back({Kind::Quit, 0, {}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            translateMouse(event, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            translateFinger(event, out);
            break;
        case SDL_KEYDOWN:
            // SDL sends further key-down events while a key is held, with repeat set; only the
            // first counts as a press.
            if (event.key.repeat == 0) {
                if (const Key key = keyOf(event.key.keysym.sym); key != Key::None) {
                    out.push_back({Kind::KeyPressed, 0, {}, key});
                }
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // One user action can raise several of these window events, such as a minimise and
                // a focus loss. Each just states the wanted side, and setBackground drops those
                // that change nothing.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setBackground(true, out);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    setBackground(false, out);
                    break;
                // Losing the focus is going to the background too: the level pauses behind its
                // pause window and the store is saved, as when a phone takes a call.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setBackground(true, out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setBackground(false, out);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            setBackground(true, out);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            setBackground(false, out);
            break;
        default:
            break;
    }
}

void SdlInput::translateMouse(const SDL_Event& event, std::vector<InputEvent>& out) {
    // Mouse events that SDL makes up from touches would duplicate the finger's touch.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) {
            return;
        }
        // Kept because a cancellation has no position of its own: cancelMouse reports the last one
        // stored here.
        m_mouseAt = fromWindow(event.motion.x, event.motion.y);
        out.push_back({Kind::TouchMoved, 0, m_mouseAt});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 at = fromWindow(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release between is dropped, so touch 0 never begins twice in a
        // row.
        if (m_mouseDown) {
            return;
        }
        m_mouseDown = true;
        m_mouseAt = at;
        out.push_back({Kind::TouchBegan, 0, at});
    } else if (m_mouseDown) {
        // Reached only while the press still counts. After cancelAll has cleared the flag, the
        // late release reports nothing, so a cancelled touch does not also end.
        m_mouseDown = false;
        out.push_back({Kind::TouchEnded, 0, at});
    }
}

void SdlInput::translateFinger(const SDL_Event& event, std::vector<InputEvent>& out) {
    const Vec2 at = fromNormalized(event.tfinger.x, event.tfinger.y);
    // Points into m_fingers, so it holds only until the vector changes; below, a finger is added
    // only when this is null, and erased as the last step.
    Finger* finger = findFinger(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (finger) {
            return;
        }
        // Chosen before the new finger joins the list, and kept in its entry so that its moves and
        // its end carry the same id.
        const int id = freeTouchId();
        m_fingers.push_back({event.tfinger.fingerId, id, at});
        out.push_back({Kind::TouchBegan, id, at});
        return;
    }
    if (!finger) {
        return;  // began before we were listening, or was cancelled
    }
    if (event.type == SDL_FINGERMOTION) {
        finger->at = at;
        out.push_back({Kind::TouchMoved, finger->touchId, at});
    } else {
        out.push_back({Kind::TouchEnded, finger->touchId, at});
        // The pointer's distance from the start of the vector is its index. The event is pushed
        // first because it reads touchId from the entry erased here.
        m_fingers.erase(m_fingers.begin() + (finger - m_fingers.data()));
    }
}

// Reports changes only: m_background holds the side last reported, so repeated requests for the
// same side do nothing.
void SdlInput::setBackground(bool background, std::vector<InputEvent>& out) {
    if (background == m_background) {
        return;
    }
    m_background = background;
    if (background) {
        // Cancellations go out ahead of Background, so whoever handles that event finds no touch
        // still down.
        cancelAll(out);
        out.push_back({Kind::Background, 0, {}});
    } else {
        out.push_back({Kind::Foreground, 0, {}});
    }
}

void SdlInput::cancelMouse(std::vector<InputEvent>& out) {
    if (m_mouseDown) {
        m_mouseDown = false;
        out.push_back({Kind::TouchCancelled, 0, m_mouseAt});
    }
}

void SdlInput::cancelAll(std::vector<InputEvent>& out) {
    cancelMouse(out);
    for (const Finger& finger : m_fingers) {
        out.push_back({Kind::TouchCancelled, finger.touchId, finger.at});
    }
    // With the list empty, later moves and releases of these fingers find no entry and are ignored
    // until they touch down anew.
    m_fingers.clear();
}

SdlInput::Finger* SdlInput::findFinger(SDL_FingerID id) {
    const auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                                 [id](const Finger& f) { return f.sdlId == id; });
    return it == m_fingers.end() ? nullptr : &*it;
}

// Tries 1, 2, 3 and so on, leaving 0 to the mouse: with 1 and 3 taken it gives 2. It must end,
// since n fingers can hold at most n ids.
int SdlInput::freeTouchId() const {
    for (int id = 1;; ++id) {
        const bool used = std::any_of(m_fingers.begin(), m_fingers.end(),
                                      [id](const Finger& f) { return f.touchId == id; });
        if (!used) {
            return id;
        }
    }
}

}  // namespace eng
