#pragma once
// The application's answers to the platform: start-up, going to the background and back, and
// quitting. Everything it does goes through the engine, so it runs the same on every backend.

#include <optional>
#include <string>

#include "game/app/CommandLine.h"

class AppDelegate {
public:
    // Becomes the director's receiver of background, foreground and quit events.
    AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    // Runs the start-up sequence and starts the first scene. Returns an error message when the
    // game cannot start (the font is missing); nothing else is fatal.
    std::optional<std::string> applicationDidFinishLaunching(const LaunchOptions& options);

    // Only the frame loop stops and restarts: music, effects and a running level's own pause
    // state are left as they are. The store is written on the way out, since a backgrounded
    // app may be killed without notice.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // Writes the store and asks the director to end.
    void applicationWillTerminate();

private:
    bool m_launched = false;
};
