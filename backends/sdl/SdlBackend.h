#pragma once
// The desktop backend: one window of the visible size, an accelerated renderer (software if
// there is none), mouse and touch input, SDL_mixer audio, native message boxes and URLs.
//
// The app shell drives it once per frame: director.mainLoop(dt) (which polls and presents),
// then waitForNextFrame(), which holds the loop to at most 60 frames a second.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/common/SdlRenderer.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlInput.h"
#include "engine/platform/Backend.h"
#include "engine/platform/DialogAnswers.h"

namespace eng {

class SdlBackend final : public Backend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "Orbit Warden";
        bool vsync = true;
        bool audio = true;  // false: never open an audio device
        // The window's size in screen pixels; 0: the visible size.
        int windowWidth = 0;
        int windowHeight = 0;
        bool fullscreen = false;
    };

    // The window's size when not fullscreen, and whether it is fullscreen.
    struct WindowState {
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };
    using WindowChanged = std::function<void(const WindowState&)>;

    // nullptr (logged) when no window can be opened; `why`, if given, gets one line saying
    // what is missing. A machine without a display is such a case: SDL would otherwise fall
    // back to a driver that draws nowhere and leave an invisible game running. SDL's offscreen
    // and dummy drivers are still used when SDL_VIDEODRIVER asks for them by name.
    static std::unique_ptr<SdlBackend> create(const Options& options, std::string* why = nullptr);
    // Whether `driver` (SDL's name of the video driver in use) shows nothing on a screen.
    static bool isInvisibleDriver(const char* driver);
    ~SdlBackend() override;

    // Sleeps until 1/60 s after the previous frame; a loop that fell behind is not made to
    // catch up.
    void waitForNextFrame();
    // After a displayed frame: nothing when presenting waits for the display's refresh, else a
    // millisecond's sleep so that a loop without one does not spin a core.
    void waitForDisplay();
    float pixelsPerPoint() const;

    // The window: resizable, drawn at the largest whole scale that fits, centred. When its size
    // changes, the visible size becomes the window's divided by the whole factor the picture is
    // drawn at (WindowScale), so the next scene built fills the window as crisply; the running
    // one keeps its layout. A recording or replay keeps its visible size: call
    // keepVisibleSize() so that its scenes lay out as they did.
    void keepVisibleSize() { m_followWindow = false; }
    // Told whenever the window's size or fullscreen changes.
    void setWindowChanged(WindowChanged handler) { m_windowChanged = std::move(handler); }
    WindowState windowState() const;
    bool isFullscreen() const;
    void setFullscreen(bool on);
    void toggleFullscreen();
    void setWindowSize(int width, int height);
    // F11, or Alt+Enter: handled here, never reported to the game.
    static bool isFullscreenToggle(const SDL_Event& event);
    // Tells the input where the picture lies in the window, for touch-screen fingers.
    void placeFingers();
    // The whole window as it shows the last frame (borders included), at its pixel size.
    bool writeWindowScreenshot(const std::string& path);
    bool isAudioOpen() const { return m_audio.isOpen(); }
    // SDL's name for the renderer in use ("opengl", "software", ...).
    std::string rendererName() const;

    // Backend
    Size visibleSize() const override { return m_size; }
    void setDrawnSize(Size laidOutFor) override;
    void pollEvents(std::vector<InputEvent>& out) override;
    double now() const override;
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void present(const DrawList& list, Color4B clearColor) override;
    bool writeScreenshot(const std::string& path) override;
    void preloadEffect(const std::string& path) override { m_audio.preload(path); }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void stopAllEffects() override { m_audio.stopAll(); }
    void playMusic(const std::string& path, bool loop) override { m_audio.playMusic(path, loop); }
    void stopMusic() override { m_audio.stopMusic(); }
    bool isMusicPlaying() const override { return m_audio.isMusicPlaying(); }
    void showMessageBox(const MessageBox& box, std::function<void(int)> onAnswer) override;
    void openUrl(const std::string& url) override;

private:
    SdlBackend(const Options& options, SDL_Window* window, SDL_Renderer* renderer);

    void onWindowEvent(const SDL_WindowEvent& event);

    Size m_size;
    Size m_drawn;  // what the running scene was laid out for: the renderer's logical size
    bool m_followWindow = true;
    WindowChanged m_windowChanged;
    int m_windowedWidth;
    int m_windowedHeight;
    SDL_Window* m_window;
    std::unique_ptr<SdlRenderer> m_renderer;
    SdlInput m_input;
    SdlAudio m_audio;
    DrawList m_lastFrame;
    Color4B m_lastClear{0, 0, 0, 255};
    DialogAnswers m_answers;
    Uint64 m_start;
    double m_nextFrame = 0.0;
};

}  // namespace eng
