#include "game/drivers/GameSession.h"

#include <utility>

#include "engine/platform/KeyValueStore.h"
#include "game/drivers/GamePlatform.h"
#include "game/drivers/KeyboardShortcuts.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/PlatformEvents.h"

GameSession::GameSession(LaunchOptions options, GamePlatform& platform)
    : m_options(std::move(options)),
      m_platform(platform),
      m_installation(platform.backend()),
      m_analytics([&platform](const std::string& kind, const std::string& name,
                              const ox::AdsAnalyticsHandlers::Params& params) {
          platform.sendAnalytics(kind, name, params);
      }),
      // Native dialogs are message boxes of the installed backend.
      m_dialogs([this](int button) {
          if (m_dialogAnswered) {
              m_dialogAnswered(button);
          }
      }),
      // No video network here: a video is ready only when the options say so.
      m_rewards(m_options.rewardedVideo),
      // Posts, rating and more games: web pages of the installed backend.
      m_pages(QBPlatformServices::config()) {}

std::optional<std::string> GameSession::start() {
    // Nothing a platform reported before this run is delivered in it.
    ox::PlatformEvents::instance().clear();
    eng::KeyValueStore::instance().open(m_options.saveDir);

    m_delegate.emplace();
    if (auto error = m_delegate->applicationDidFinishLaunching(m_options)) {
        return error;
    }
    m_loop.emplace(
        m_platform.backend(), [this] { m_platform.waitForNextFrame(); },
        [this] { m_platform.waitForDisplay(); });
    KeyboardShortcuts::install();
    return std::nullopt;
}

void GameSession::finish() {
    if (m_finished || !m_loop) {
        return;
    }
    m_finished = true;
    m_delegate->applicationWillTerminate();
    m_platform.finish();
}
