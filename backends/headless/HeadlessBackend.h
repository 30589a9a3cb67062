#pragma once
// A backend with no window and no audio device, for scripts and tests. Time is a fixed 1/60 s
// per presented frame; input is injected; sounds, music, dialogs and URLs are recorded instead
// of played (the analytics a headless run sends are kept by its platform, not here); with
// startAudioOut() they are also mixed, by the desktop's Mixer, into a WAV file. Frames
// are drawn only when a screenshot asks for one, with the same renderer as the desktop (SDL's
// software renderer on an offscreen surface).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/common/SdlRenderer.h"
#include "backends/common/WavWriter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/platform/Backend.h"

struct SDL_Surface;

namespace eng {

class HeadlessBackend final : public Backend {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    // The rate of startAudioOut's file: a whole number of samples (735) per frame.
    static constexpr int kAudioRate = 44100;

    // What happened since the previous takeEvents().
    struct Events {
        std::vector<std::string> sounds;  // effect names as the game asked for them, in order
        std::vector<std::string> urls;
    };

    // nullptr (logged) if the offscreen surface cannot be made.
    static std::unique_ptr<HeadlessBackend> create(int width, int height);
    ~HeadlessBackend() override;

    // Backend
    Size visibleSize() const override { return m_size; }
    void pollEvents(std::vector<InputEvent>& out) override;
    double now() const override { return static_cast<double>(m_frames) * kFrameTime; }
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void present(const DrawList& list, Color4B clearColor) override;
    bool writeScreenshot(const std::string& path) override;
    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return m_music.has_value(); }
    void showMessageBox(const MessageBox& box, std::function<void(int)> onAnswer) override;
    void openUrl(const std::string& url) override { m_events.urls.push_back(url); }

    // From now on every presented frame adds 1/60 s of the mix of what the run plays to the WAV
    // file at `path`. False (logged) when the file cannot be created.
    bool startAudioOut(const std::string& path);
    // Completes the file and logs its figures; false when it could not be written whole.
    bool finishAudioOut();
    const Mixer* mixer() const { return m_mix ? &m_mix->mixer : nullptr; }

    // Frames presented so far.
    long frameCount() const { return m_frames; }

    // Queued for the next pollEvents, in order.
    void injectTouch(InputEvent::Kind kind, int touchId, Vec2 location);
    void injectBackground() { inject({InputEvent::Kind::Background, 0, {}}); }
    void injectForeground() { inject({InputEvent::Kind::Foreground, 0, {}}); }
    void injectQuit() { inject({InputEvent::Kind::Quit, 0, {}}); }

    Events takeEvents();

    // The track playing, by the name the game asked for, or nullopt.
    const std::optional<std::string>& music() const { return m_music; }
    bool isMusicLooping() const { return m_musicLoops; }
    const std::vector<std::string>& preloadedEffects() const { return m_preloaded; }

    const std::optional<MessageBox>& openDialog() const { return m_dialog; }
    // Presses button `index` of the open dialog: closes it and runs its callback now. False
    // (nothing happens) if no dialog is open or it has no such button.
    bool answerDialog(int index);

private:
    HeadlessBackend(int width, int height, SDL_Surface* surface, SDL_Renderer* renderer);
    void inject(InputEvent event) { m_pending.push_back(event); }

    Size m_size;
    // Declared before the renderer, which draws into it, so that it is freed after it.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface;
    SdlRenderer m_renderer;
    long m_frames = 0;

    DrawList m_lastFrame;
    Color4B m_lastClear{0, 0, 0, 255};

    struct AudioOut {
        std::unique_ptr<WavWriter> file;
        SoundBank bank;
        Mixer mixer{kAudioRate};
        std::vector<float> block;
    };
    std::unique_ptr<AudioOut> m_mix;  // only with startAudioOut

    std::vector<InputEvent> m_pending;
    Events m_events;
    std::optional<std::string> m_music;
    bool m_musicLoops = false;
    std::vector<std::string> m_preloaded;
    std::optional<MessageBox> m_dialog;
    std::function<void(int)> m_onAnswer;
};

}  // namespace eng
