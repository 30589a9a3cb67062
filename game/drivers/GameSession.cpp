#include "game/drivers/GameSession.h"

#include <utility>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/drivers/GamePlatform.h"
#include "game/drivers/KeyboardShortcuts.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/PlatformEvents.h"

GameSession::GameSession(LaunchOptions options, GamePlatform& platform)
    : m_options(std::move(options)),
      m_platform(platform),
      m_installation(platform.backend()),
      m_analytics([this, &platform](const std::string& kind, const std::string& name,
                                    const ox::AdsAnalyticsHandlers::Params& params) {
          // The lost run sent the replayed minutes' events already.
          if (!(m_resume && m_resume->replaying())) {
              platform.sendAnalytics(kind, name, params);
          }
      }),
      // Native dialogs are message boxes of the installed backend.
      m_dialogs(
          [this](int button) {
              if (m_resume) {
                  m_resume->onDialogAnswer(button);
              }
              if (m_dialogAnswered) {
                  m_dialogAnswered(button);
              }
          },
          // A replay answers the dialogs it opens from its recording.
          [this] { return !(m_resume && m_resume->replaying()); }),
      // No video network here: a video is ready only when the options say so.
      m_rewards(m_options.rewardedVideo),
      // Posts, rating and more games: web pages of the installed backend.
      m_pages(QBPlatformServices::config()) {}

GameSession::~GameSession() {
    // The observer reaches into this session.
    eng::Director::instance().setEventObserver(nullptr);
}

std::optional<std::string> GameSession::start() {
    // Nothing a platform reported before this run is delivered in it.
    ox::PlatformEvents::instance().clear();
    eng::KeyValueStore::instance().open(m_options.saveDir);
    // Before the first scene, which may offer the last run's level.
    if (!m_options.autoplay) {
        m_resume.emplace(m_options.start.kind == StartTarget::Kind::Menu);
    }
    eng::Director::instance().setEventObserver([this](const eng::InputEvent& event) {
        if (m_resume) {
            m_resume->onEvent(event);
        }
        if (m_eventObserved) {
            m_eventObserved(event);
        }
    });

    m_delegate.emplace();
    if (auto error = m_delegate->applicationDidFinishLaunching(m_options)) {
        return error;
    }
    m_loop.emplace(
        m_platform.backend(), [this] { m_platform.waitForNextFrame(); },
        [this] { m_platform.waitForDisplay(); });
    m_loop->setAfterTick([this] {
        if (m_resume) {
            m_resume->afterTick();
        }
        if (m_afterTick) {
            m_afterTick();
        }
    });
    KeyboardShortcuts::install();
    return std::nullopt;
}

void GameSession::keepLevelNow() {
    if (m_resume) {
        m_resume->keeper().writeNow();
    }
}

void GameSession::finish() {
    if (m_finished || !m_loop) {
        return;
    }
    m_finished = true;
    // Quitting leaves the level, as the pause window's ways out do; only a run that was
    // killed leaves its level to come back to.
    if (m_resume) {
        m_resume->keeper().leave();
    }
    eng::Director::instance().setEventObserver(nullptr);
    m_delegate->applicationWillTerminate();
    m_platform.finish();
}
