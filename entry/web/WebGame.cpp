#include "entry/web/WebGame.h"

#include <emscripten/emscripten.h>

#include "backends/web/WebScript.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/battle/QBFieldCrowd.h"
#include "game/battle/QBLevel.h"
#include "game/drivers/StateDump.h"
#include "game/menus/QBMenuRelayout.h"

namespace {

std::unique_ptr<WebGame> s_game;

// A change to the store is written this long after it was first seen: soon enough that a tab
// closed or killed right after loses nothing, late enough that a burst of changes is one write.
constexpr double kWriteDelaySeconds = 0.5;
// A phone turning, or a window dragged, goes through sizes on its way (a square, say): a menu
// is laid out again only for a size that has stayed this long.
constexpr double kSettleSeconds = 0.15;

}  // namespace

WebGame* WebGame::instance() {
    return s_game.get();
}

std::optional<std::string> WebGame::start(LaunchOptions options, bool forceCanvas2d) {
    eng::WebBackend::Options web;
    web.forceCanvas2d = forceCanvas2d;
    std::string why;
    auto platform = WebPlatform::create(web, why);
    if (!platform) {
        return "this browser cannot draw the game (" + why + ")";
    }
    options.saveDir = kSaveDir;
    options.assetsDir = kAssetsDir;
    // Anybody can write an address: it opens only what the store has unlocked, unless a
    // developer asks (?dev=1).
    options.startHonoursLocks = ow_js_developer_mode() == 0;
    options.pauseOnReturn = true;
    options.size = platform->backend().visibleSize();
    std::unique_ptr<WebGame> game(new WebGame(std::move(platform), std::move(options)));
    if (auto error = game->m_session->start()) {
        return error;
    }
    s_game = std::move(game);
    return std::nullopt;
}

WebGame::WebGame(std::unique_ptr<WebPlatform> platform, LaunchOptions options)
    : m_platform(std::move(platform)) {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    store.setMedium(&m_platform->web().storage());
    m_platform->web().storage().watch(std::string(kSaveDir) + "/" + eng::KeyValueStore::kFileName);
    // A hidden page gets no frames and may never come back: the store and the running level's
    // recording are written at once. The game hears Background on its next frame. A game
    // stopped for another tab writes nothing.
    m_platform->web().setHiddenHandler([this] {
        if (!m_stopped) {
            eng::KeyValueStore::instance().flush();
            if (m_session) {
                m_session->keepLevelNow();
            }
        }
    });
    m_session = std::make_unique<GameSession>(std::move(options), *m_platform);
}

void WebGame::frame() {
    if (m_stopped) {
        return;
    }
    const double start = emscripten_get_now();
    followSettledSize();
    m_session->loop().displayFrame();
    writeSoonAfterChange();
    keepAwakeInBattle();
    m_platform->web().frameStats().record(emscripten_get_now() - start);
    if (!m_drawn) {
        m_drawn = true;
        ow_js_first_frame();
    }
}

void WebGame::followSettledSize() {
    eng::Director& director = eng::Director::instance();
    const eng::Size size = director.visibleSize();
    const double now = m_platform->backend().now();
    if (size != m_size) {
        m_size = size;
        m_sizeSince = now;
    }
    if (director.isAnimating() && now - m_sizeSince >= kSettleSeconds) {
        QBMenuRelayout::follow();
    }
}

void WebGame::stop() {
    if (m_stopped) {
        return;
    }
    eng::KeyValueStore::instance().flush();
    m_stopped = true;
    m_platform->backend().stopAllEffects();
    m_platform->backend().stopMusic();
    ow_js_keep_awake(0);
    emscripten_pause_main_loop();
}

void WebGame::writeSoonAfterChange() {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (!store.hasUnflushedChanges()) {
        m_changeSeenAt.reset();
        return;
    }
    const double now = m_platform->backend().now();
    if (!m_changeSeenAt) {
        m_changeSeenAt = now;
    } else if (now - *m_changeSeenAt >= kWriteDelaySeconds) {
        store.flush();
        m_changeSeenAt.reset();
    }
}

void WebGame::keepAwakeInBattle() {
    const bool battle = QBLevel::m_instance && !m_platform->web().away();
    if (battle != m_awake) {
        m_awake = battle;
        ow_js_keep_awake(battle ? 1 : 0);
    }
}

std::string WebGame::dump() const {
    return StateDump::toLine(StateDump::capture(nullptr));
}

std::string WebGame::takeFrameStats() {
    return eng::FrameStats::toJson(m_platform->web().frameStats().take());
}

bool WebGame::crowdLevel(int ships) {
    QBLevel* level = QBLevel::m_instance;
    if (!level || ships < 0) {
        return false;
    }
    QBFieldCrowd::fill(*level, ships);
    return true;
}
