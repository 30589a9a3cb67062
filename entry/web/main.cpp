// The browser's entry point: the page's address may carry a few of the command line's options
// (index.html passes them as arguments); the game then runs on the page's frame callback.

#include <emscripten/emscripten.h>

#include <string>

#include "backends/web/WebScript.h"
#include "entry/web/WebGame.h"
#include "game/drivers/CommandLine.h"

namespace {

// The last text handed to the page; valid until the next call.
std::string g_text;

const char* handOut(std::string text) {
    g_text = std::move(text);
    return g_text.c_str();
}

void frame() {
    WebGame::instance()->frame();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ow_web_dump() {
    WebGame* game = WebGame::instance();
    return handOut(game ? game->dump() : "null");
}

EMSCRIPTEN_KEEPALIVE const char* ow_web_frame_stats() {
    WebGame* game = WebGame::instance();
    return handOut(game ? game->takeFrameStats() : eng::FrameStats::toJson({}));
}

// Another tab of the game takes over (index.html): this one writes its store and stops.
EMSCRIPTEN_KEEPALIVE void ow_web_stop() {
    if (WebGame* game = WebGame::instance()) {
        game->stop();
    }
}

EMSCRIPTEN_KEEPALIVE int ow_web_bench(int ships) {
    WebGame* game = WebGame::instance();
    return game && game->crowdLevel(ships) ? 1 : 0;
}

}  // extern "C"

int main(int argc, char** argv) {
    const CommandLine::Result parsed = CommandLine::parse(argc, argv);
    if (!parsed.ok()) {
        ow_js_show_error(("bad page address: " + parsed.error).c_str());
        return ExitUsageError;
    }
    if (auto error = WebGame::start(parsed.options, ow_js_renderer_forced_canvas2d() != 0)) {
        ow_js_show_error(error->c_str());
        return ExitStartupError;
    }
    // The browser calls frame() before each repaint; main returns and the page lives on.
    emscripten_set_main_loop(frame, 0, false);
    return ExitOk;
}
