#pragma once
// The browser backend: one canvas filling the page, drawn by WebGL (Canvas 2D where WebGL is
// missing or the address asks for it), touches and the mouse, Web Audio, the store in local
// storage, in-page dialogs, new tabs for addresses.
//
// The visible size in points is the canvas's CSS size; its backing store is that times
// devicePixelRatio, so pixel art stays crisp on dense screens. When the canvas changes size the
// running scene's picture is fitted into it (CanvasFit) and the next scene lays out for the new
// size. The page going hidden (visibilitychange, pagehide) is Background, shown again is
// Foreground; since a hidden page gets no frames, the hidden handler is told at once so that
// the game can pause and write its store before the page may be gone.
//
// A lost WebGL context (ContextLossWatch) leaves the game playing while the renderer waits for
// it; one that stays lost is said on the page and is Background to the game as well, until the
// context is back. So is the page's notice to turn a phone held upright, which covers the game.
// Background comes once for all these reasons, Foreground when none is left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/html5.h>

#include "backends/web/ContextLossWatch.h"
#include "backends/web/FrameStats.h"
#include "backends/web/LocalStorageMedium.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebRenderer.h"
#include "engine/platform/Backend.h"
#include "engine/platform/DialogAnswers.h"

namespace eng {

class WebBackend final : public Backend {
public:
    struct Options {
        std::string canvas = "#game";
        bool forceCanvas2d = false;
    };

    // nullptr when neither renderer works; `why` says what was missing.
    static std::unique_ptr<WebBackend> create(const Options& options, std::string& why);
    ~WebBackend() override;

    // The backend made last and still alive (what the page's callbacks reach), or nullptr.
    static WebBackend* current();

    const char* rendererName() const { return m_renderer->name(); }
    // The local storage the key-value store keeps its texts in.
    LocalStorageMedium& storage() { return m_storage; }
    // Called as soon as the page is hidden, outside any frame.
    void setHiddenHandler(std::function<void()> handler) { m_onHidden = std::move(handler); }
    // The frame callback's work times, for owFrameStats().
    FrameStats& frameStats() { return m_frameStats; }
    // A dialog's button was pressed (from the page); delivered on the next poll.
    void answerDialog(int id, int button);
    // pagehide or visibilitychange to hidden; visible again.
    void pageHidden();
    void pageShown();
    // Keeps the visible size what it is (a replay's), whatever the canvas does.
    void keepVisibleSize() { m_followCanvas = false; }

    // Backend
    Size visibleSize() const override { return m_size; }
    // Away from the game: hidden, covered by the rotate notice, or without a picture for long.
    bool away() const { return m_away; }
    void setDrawnSize(Size laidOutFor) override;
    void pollEvents(std::vector<InputEvent>& out) override;
    double now() const override;
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void present(const DrawList& list, Color4B clearColor) override;
    // There is no file system to write to: always false.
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
    WebBackend(const Options& options, std::unique_ptr<WebRenderer> renderer);

    struct Pending {
        int id;
        std::function<void(int)> callback;
    };

    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    // Reads the canvas's CSS size and the pixel ratio; resizes the backing store on a change.
    void followCanvas();
    CanvasView view() const;
    // Follows the renderer's context into m_loss and the page.
    void watchContext();
    // Follows the page's rotate notice into m_turned.
    void watchTurnNotice();
    // Background or Foreground when being away (hidden, or the picture stalled) changed.
    void updateAway();

    std::string m_canvas;
    std::unique_ptr<WebRenderer> m_renderer;
    std::unique_ptr<WebInput> m_input;
    WebAudio m_audio;
    LocalStorageMedium m_storage;
    FrameStats m_frameStats;
    Size m_css;
    float m_dpr = 1.f;
    Size m_size;
    Size m_drawn;
    bool m_followCanvas = true;
    bool m_hidden = false;
    bool m_turned = false;  // the rotate notice covers the game
    ContextLossWatch m_loss;
    bool m_away = false;  // the game was told Background
    std::function<void()> m_onHidden;
    std::vector<InputEvent> m_lifecycle;
    std::vector<Pending> m_dialogs;
    DialogAnswers m_answers;
    int m_nextDialog = 1;
};

}  // namespace eng
