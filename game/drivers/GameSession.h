#pragma once
// The game running on a platform that exists: the platform's handlers of the native bridge, the
// store opened, the application started, and the loop that drives its frames. An entry point
// makes the platform, starts a session and then drives session.loop(): the command line by
// scripts, the built-in player or in real time, a browser with loop().displayFrame() once a
// frame. Destroying the session takes down everything that refers to the platform's backend,
// so the platform must outlive it.

#include <functional>
#include <optional>
#include <string>

#include "game/app/AppDelegate.h"
#include "game/drivers/BackendInstallation.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/GameLoop.h"
#include "game/drivers/LevelResume.h"
#include "game/services/ox/AdsAnalyticsHandlers.h"
#include "game/services/ox/AdsRewardHandlers.h"
#include "game/services/ox/HelperDialogHandlers.h"
#include "game/services/ox/KitStartHandlers.h"
#include "game/services/ox/WebPageHandlers.h"

class GamePlatform;

class GameSession {
public:
    // `options.saveDir` is where the store lives (it must not be empty: the caller picks one).
    // The platform's backend is installed for the engine from here on.
    GameSession(LaunchOptions options, GamePlatform& platform);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the store and starts the application on its first scene. Returns the error text
    // when the game cannot start (then loop() and finish() must not be used), else nullopt.
    std::optional<std::string> start();

    GameLoop& loop() { return *m_loop; }
    GamePlatform& platform() { return m_platform; }

    // Told of each answer to a native dialog (the button), before the game hears it: a
    // recording keeps them. Empty by default.
    void setDialogAnswered(std::function<void(int button)> observer) {
        m_dialogAnswered = std::move(observer);
    }

    // Told of every input the director hands the game (a recorder of the run); the session's
    // own keeper of the running level hears them first. Empty by default.
    void setEventObserver(std::function<void(const eng::InputEvent&)> observer) {
        m_eventObserved = std::move(observer);
    }
    // Called after every tick, after the session's own work. Empty by default.
    void setAfterTick(std::function<void()> hook) { m_afterTick = std::move(hook); }
    // The running level's recording is written now (a page being hidden may never come back).
    void keepLevelNow();

    // The application terminates (the store is written) and the platform keeps what it
    // remembers between runs. Only once, and only after a successful start().
    void finish();

private:
    LaunchOptions m_options;
    GamePlatform& m_platform;
    std::function<void(int)> m_dialogAnswered;
    std::function<void(const eng::InputEvent&)> m_eventObserved;
    std::function<void()> m_afterTick;
    // Declared in the order they are made; destroyed the other way round, the installation last.
    BackendInstallation m_installation;
    ox::AdsAnalyticsHandlers m_analytics;
    ox::HelperDialogHandlers m_dialogs;
    ox::AdsRewardHandlers m_rewards;
    ox::WebPageHandlers m_pages;
    ox::KitStartHandlers m_kitStart;
    // Keeps the running level beside the store and offers the last run's; none for autoplay.
    std::optional<LevelResume> m_resume;
    std::optional<AppDelegate> m_delegate;
    std::optional<GameLoop> m_loop;
    bool m_finished = false;
};
