#pragma once
// The application's answers to the platform: start-up, going to the background and back,
// quitting, and the ad networks' rewards. Everything it does goes through the engine, so it
// runs the same on every backend.
//
// Rewards (as the ads observer, told at the start of a frame): the free repair's video
// (QBPlatformServices::kFreeHealthVideo) restores the base of the running level, through the
// lose window when one is open (it decides whether the level may still be saved); any other
// video and the offer wall add their amount to the reserve gold. An amount outside the rules
// of QBRewards is refused and logged.

#include <optional>
#include <string>

#include "game/app/LaunchOptions.h"
#include "game/services/ox/AdsObserver.h"

class AppDelegate : public ox::AdsObserver {
public:
    // Becomes the director's receiver of background, foreground and quit events, and the
    // observer of ox::Ads.
    AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate() override;

    // Runs the start-up sequence and starts the first scene. Returns an error message when the
    // game cannot start (the font is missing); nothing else is fatal.
    std::optional<std::string> applicationDidFinishLaunching(const LaunchOptions& options);

    // Only the frame loop stops and restarts: music, effects and a running level's own pause
    // state are left as they are, unless the platform asks for the pause window on the return
    // (LaunchOptions::pauseOnReturn). The store is written on the way out, since a
    // backgrounded app may be killed without notice.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // Writes the store and asks the director to end.
    void applicationWillTerminate();

    void onVideoRewardReceived(int id, int amount) override;
    void onOfferWallSuccess(int network, double amount) override;

private:
    bool m_launched = false;
    bool m_pauseOnReturn = false;
};
