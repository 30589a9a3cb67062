#pragma once
// The one interface between the engine and a platform. The engine owns no window, device or
// file handle of its own: everything platform-specific goes through a Backend (sdl, headless,
// later web). Keep it small; anything game-specific belongs to the game, not here.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

// The keys a game may bind; the backend reports only these.
enum class Key { None, Escape, Space, F, M, R, H };

struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Quit,
        Background,
        Foreground,
        KeyPressed  // `key` went down (held-key repeats are not reported)
    };
    Kind kind = Kind::Quit;
    int touchId = 0;
    Vec2 location;  // points, origin bottom left
    Key key = Key::None;
};

struct MessageBox {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Visible size in points: what a scene built now lays out for.
    virtual Size visibleSize() const = 0;
    // The size in points the running scene was laid out for, told before each frame is drawn:
    // a window that changed size draws that picture scaled until a scene of the new size runs.
    virtual void setDrawnSize(Size /*laidOutFor*/) {}
    // Appends the events that arrived since the last call.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    // Seconds since an arbitrary start; the headless backend advances it 1/60 s per frame.
    virtual double now() const = 0;

    // Textures: RGBA8, rows top to bottom. Returns 0 on failure. The pixels stay readable and
    // unchanged until destroyTexture(id), as Texture keeps them: a backend may upload them again
    // (the browser's does when its GPU context was lost) without a copy of its own.
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    // Draws one frame and shows it.
    virtual void present(const DrawList& list, Color4B clearColor) = 0;
    // Writes the last presented frame as a PNG of the visible size.
    virtual bool writeScreenshot(const std::string& path) = 0;

    // Audio: full paths; a file that cannot be played is simply not heard.
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    // A native message box; the answer (button index) arrives later through `onAnswer`, on the
    // frame-loop thread.
    virtual void showMessageBox(const MessageBox& box, std::function<void(int)> onAnswer) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace eng
