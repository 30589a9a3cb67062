/*
 * Feeds hand-made SDL events to the input translator and compares the touches, keys and
 * application events that come out. Nothing here opens a window: the helpers fill in just the
 * event fields a case needs. Most tests are tables of steps played through one translator, so the
 * order of the steps matters: what is held down, or whether the game is in the background, carries
 * over from one step to the next.
 */
#include "backends/sdl/SdlInput.h"

#include <gtest/gtest.h>

using eng::InputEvent;
using eng::SdlInput;
using Kind = InputEvent::Kind;

namespace {

// Coordinates are in window pixels with y down. The default device 0 stands for a real mouse,
// while SDL_TOUCH_MOUSEID marks events SDL makes from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// An empty list means that the event must produce nothing.
struct Step {
    SDL_Event event;
    std::vector<InputEvent> expected;
};

// The picture is 100 x 50 and fills the window, so a mouse at y 5 is expected at 45. The number of
// events is asserted before they are compared, which keeps the index inside both lists. A failed
// count ends the run, because later steps depend on the state left by earlier ones.
void run(const std::vector<Step>& steps) {
    SdlInput input(eng::Size(100, 50));
    for (size_t i = 0; i < steps.size(); ++i) {
        std::vector<InputEvent> out;
        input.translate(steps[i].event, out);
        ASSERT_EQ(out.size(), steps[i].expected.size()) << "step " << i;
        for (size_t j = 0; j < out.size(); ++j) {
            EXPECT_EQ(out[j].kind, steps[i].expected[j].kind) << "step " << i;
            EXPECT_EQ(out[j].touchId, steps[i].expected[j].touchId) << "step " << i;
            EXPECT_EQ(out[j].location, steps[i].expected[j].location) << "step " << i;
            EXPECT_EQ(out[j].key, steps[i].expected[j].key) << "step " << i;
        }
    }
}

TEST(SdlInput, TheLeftMouseButtonIsTouchZeroWithYUp) {
    run({
        {mouseMotion(5, 5), {}},  // hovering is not a touch
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 5), {{Kind::TouchBegan, 0, {10, 45}}}},
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 5), {}},  // already down
        {mouseMotion(20, 40), {{Kind::TouchMoved, 0, {20, 10}}}},
        {mouseButton(SDL_MOUSEBUTTONDOWN, 20, 40, SDL_BUTTON_RIGHT), {}},
        {mouseButton(SDL_MOUSEBUTTONUP, 20, 40, SDL_BUTTON_RIGHT), {}},
        {mouseButton(SDL_MOUSEBUTTONUP, 30, 50), {{Kind::TouchEnded, 0, {30, 0}}}},
        {mouseMotion(40, 40), {}},
        {mouseButton(SDL_MOUSEBUTTONUP, 30, 50), {}},  // no touch to end
    });
}

// The finger events already report these touches, so passing the mouse copies on would count each
// touch twice.
TEST(SdlInput, MouseEventsMadeUpFromTouchesAreIgnored) {
    run({
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}},
        {mouseMotion(20, 5, SDL_TOUCH_MOUSEID), {}},
        {mouseButton(SDL_MOUSEBUTTONUP, 20, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}},
    });
}

// Id 0 is left to the mouse. Finger 700 gets 1 and 900 gets 2; once 700 lifts, 800 takes 1 again
// while 900 still holds 2. A height of 0.25 is 12.5 points from the top, hence 37.5 from the
// bottom.
TEST(SdlInput, FingersTakeTheLowestFreeIdFromOne) {
    run({
        {finger(SDL_FINGERDOWN, 700, 0.5f, 0.25f), {{Kind::TouchBegan, 1, {50, 37.5f}}}},
        {finger(SDL_FINGERDOWN, 900, 0.f, 1.f), {{Kind::TouchBegan, 2, {0, 0}}}},
        {finger(SDL_FINGERMOTION, 900, 1.f, 0.f), {{Kind::TouchMoved, 2, {100, 50}}}},
        {finger(SDL_FINGERUP, 700, 0.5f, 0.5f), {{Kind::TouchEnded, 1, {50, 25}}}},
        {finger(SDL_FINGERDOWN, 800, 0.1f, 0.5f), {{Kind::TouchBegan, 1, {10, 25}}}},
        {finger(SDL_FINGERMOTION, 12345, 0.1f, 0.5f), {}},  // never went down
        {finger(SDL_FINGERUP, 12345, 0.1f, 0.5f), {}},
    });
}

TEST(SdlInput, FingersMapThroughThePictureCentredInALargerWindow) {
    // A 100 x 50 picture drawn at factor 2 in a 300 x 200 window: 50 px of border on each side.
    SdlInput input(eng::Size(100, 50));
    // For the last case below, 250 / 300 is window pixel 250: less the border of 50 and divided by
    // 2, that is point 100. A height of 0.75 is pixel 150, 50 points below the picture's top, so y
    // is 0.
    input.setPicture({50, 50, 200, 100}, {300, 200});
    struct Case {
        float x, y;
        eng::Vec2 expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, {50, 25}},          // the window's centre is the picture's
        {50.f / 300, 0.25f, {0, 50}},    // the picture's top-left corner
        {250.f / 300, 0.75f, {100, 0}},  // its bottom-right corner
    };
    SDL_FingerID id = 1;
    for (const Case& c : cases) {
        std::vector<InputEvent> out;
        input.translate(finger(SDL_FINGERDOWN, id, c.x, c.y), out);
        // Lifting the finger frees its touch, so each case starts with nothing held.
        input.translate(finger(SDL_FINGERUP, id++, c.x, c.y), out);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_NEAR(out[0].location.x, c.expected.x, 1e-3f) << c.x;
        EXPECT_NEAR(out[0].location.y, c.expected.y, 1e-3f) << c.y;
    }
}

// Held touches are cancelled at their last position before the background event, so a listener
// sees them end first. The releases that arrive later belong to no touch and give nothing. SDL can
// report one change through both window and application events, and only the first counts.
TEST(SdlInput, GoingToTheBackgroundCancelsHeldTouchesOnce) {
    run({
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), {{Kind::TouchBegan, 0, {10, 40}}}},
        {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), {{Kind::TouchBegan, 1, {50, 25}}}},
        {window(SDL_WINDOWEVENT_MINIMIZED),
         {{Kind::TouchCancelled, 0, {10, 40}},
          {Kind::TouchCancelled, 1, {50, 25}},
          {Kind::Background, 0, {}}}},
        {plain(SDL_APP_DIDENTERBACKGROUND), {}},  // already there
        {mouseButton(SDL_MOUSEBUTTONUP, 10, 10), {}},
        {finger(SDL_FINGERUP, 5, 0.5f, 0.5f), {}},
        {window(SDL_WINDOWEVENT_RESTORED), {{Kind::Foreground, 0, {}}}},
        {plain(SDL_APP_DIDENTERFOREGROUND), {}},
        {plain(SDL_APP_WILLENTERBACKGROUND), {{Kind::Background, 0, {}}}},
        {plain(SDL_APP_DIDENTERFOREGROUND), {{Kind::Foreground, 0, {}}}},
    });
}

// The cancel carries the position of the last move, (12, 40), not where the touch began.
TEST(SdlInput, LosingFocusIsGoingToTheBackgroundAndClosingQuits) {
    run({
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), {{Kind::TouchBegan, 0, {10, 40}}}},
        {mouseMotion(12, 10), {{Kind::TouchMoved, 0, {12, 40}}}},
        {window(SDL_WINDOWEVENT_FOCUS_LOST),
         {{Kind::TouchCancelled, 0, {12, 40}}, {Kind::Background, 0, {}}}},
        {mouseButton(SDL_MOUSEBUTTONUP, 12, 10), {}},
        {window(SDL_WINDOWEVENT_MINIMIZED), {}},  // already there
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), {{Kind::Foreground, 0, {}}}},
        {window(SDL_WINDOWEVENT_RESTORED), {}},
        {plain(SDL_QUIT), {{Kind::Quit, 0, {}}}},
    });
}

// SDL sets the repeat field to non-zero on the key-down events it sends while a key is held.
SDL_Event keyDown(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e = plain(SDL_KEYDOWN);
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlInput, TheGamesKeysArePressesOnceAndOtherKeysNothing) {
    // The id and location are filled in with defaults because the comparison looks at them for
    // every kind of event.
    const auto pressed = [](eng::Key key) { return InputEvent{Kind::KeyPressed, 0, {}, key}; };
    run({
        {keyDown(SDLK_ESCAPE), {pressed(eng::Key::Escape)}},
        {keyDown(SDLK_SPACE), {pressed(eng::Key::Space)}},
        {keyDown(SDLK_f), {pressed(eng::Key::F)}},
        {keyDown(SDLK_f, 1), {}},  // held: the key repeats, the toggle must not
        {keyDown(SDLK_m), {pressed(eng::Key::M)}},
        {keyDown(SDLK_r), {pressed(eng::Key::R)}},
        {keyDown(SDLK_h), {pressed(eng::Key::H)}},
        {keyDown(SDLK_q), {}},
        {plain(SDL_KEYUP), {}},
    });
}

}  // namespace
