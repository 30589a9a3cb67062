#include "entry/web/WebGame.h"

#include <emscripten/emscripten.h>

#include "backends/web/WebScript.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/StateDump.h"
#include "game/battle/QBFieldCrowd.h"
#include "game/battle/QBLevel.h"

namespace {

std::unique_ptr<WebGame> s_game;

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
    eng::KeyValueStore::instance().setMedium(&m_platform->web().storage());
    // A hidden page gets no frames and may never come back: the store and the running level's
    // recording are written at once. The game hears Background on its next frame.
    m_platform->web().setHiddenHandler([this] {
        eng::KeyValueStore::instance().flush();
        if (m_session) {
            m_session->keepLevelNow();
        }
    });
    m_session = std::make_unique<GameSession>(std::move(options), *m_platform);
}

void WebGame::frame() {
    const double start = emscripten_get_now();
    m_session->loop().displayFrame();
    m_platform->web().frameStats().record(emscripten_get_now() - start);
    if (!m_drawn) {
        m_drawn = true;
        ow_js_first_frame();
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
