#pragma once
// Turns SDL's events into the engine's: the left mouse button is touch 0 (moves count only
// while it is held), touch-screen fingers are touches 1, 2, ... (the lowest free id), the
// window closing is Quit, and minimising, losing the focus or the app leaving the foreground is
// Background (once) until it is restored. The game's keys come as KeyPressed. Touches still down
// when the window loses focus or goes to the background are cancelled, since their end will never
// arrive.

#include <SDL.h>

#include <vector>

#include "engine/platform/Backend.h"

namespace eng {

class SdlInput {
public:
    explicit SdlInput(Size visible) : m_size(visible) {}

    // The size in points the window's picture is laid out for, which mouse and fingers map to.
    void setSize(Size visible) { m_size = visible; }
    // Where the picture lies in a window of `window` (its box in window coordinates, top-left
    // origin): fingers, which come as fractions of the whole window, map through it. Until set,
    // the picture fills the window.
    void setPicture(Rect picture, Size window) {
        m_picture = picture;
        m_window = window;
    }
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // The engine's key for an SDL key; Key::None for the keys the game does not bind.
    static Key keyOf(SDL_Keycode code);

private:
    struct Finger {
        SDL_FingerID sdlId;
        int touchId;
        Vec2 at;
    };

    Vec2 fromWindow(int x, int y) const;
    Vec2 fromNormalized(float x, float y) const;
    void translateMouse(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateFinger(const SDL_Event& event, std::vector<InputEvent>& out);
    void setBackground(bool background, std::vector<InputEvent>& out);
    void cancelMouse(std::vector<InputEvent>& out);
    void cancelAll(std::vector<InputEvent>& out);
    Finger* findFinger(SDL_FingerID id);
    int freeTouchId() const;

    Size m_size;
    Rect m_picture;
    Size m_window;
    bool m_mouseDown = false;
    Vec2 m_mouseAt;
    bool m_background = false;
    std::vector<Finger> m_fingers;
};

}  // namespace eng
