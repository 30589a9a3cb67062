#pragma once
// The game as the page runs it: one platform and one session for the page's life, driven by the
// browser's frame callback. Also what the page's measuring globals read (owDump, owFrameStats,
// owBench).

#include <memory>
#include <optional>
#include <string>

#include "entry/web/WebPlatform.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/GameSession.h"

class WebGame {
public:
    // Where the store lives: its texts are local storage keys under this name.
    static constexpr const char* kSaveDir = "orbit-warden";
    static constexpr const char* kAssetsDir = "assets";

    // Starts the game on the page's canvas; the error text when it cannot start.
    static std::optional<std::string> start(LaunchOptions options, bool forceCanvas2d);
    // The running game, or nullptr before start or after a failed one.
    static WebGame* instance();

    // One displayed frame; the first one tells the page it runs. A menu the visible size no
    // longer fits is made again first; a change to the store is written soon after it.
    void frame();
    // Another tab takes the game over: the store is written and nothing runs any more.
    void stop();
    // The state dump, as the headless `dump` prints it.
    std::string dump() const;
    // owFrameStats(): the frame callback's work times since the last call.
    std::string takeFrameStats();
    // owBench(ships): crowds the level being played; false outside a level.
    bool crowdLevel(int ships);

private:
    WebGame(std::unique_ptr<WebPlatform> platform, LaunchOptions options);

    // A menu made again for a visible size that has settled.
    void followSettledSize();
    void writeSoonAfterChange();
    // The screen's wake lock while a battle is on screen.
    void keepAwakeInBattle();

    std::unique_ptr<WebPlatform> m_platform;
    std::unique_ptr<GameSession> m_session;
    bool m_drawn = false;
    bool m_stopped = false;
    bool m_awake = false;
    std::optional<double> m_changeSeenAt;
    eng::Size m_size;  // the visible size, and since when it is what it is
    double m_sizeSince = 0;
};
