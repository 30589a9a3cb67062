// The browser's entry point (transitional): shows an engine scene through the web backend.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "backends/web/WebBackend.h"
#include "backends/web/WebScript.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace {

std::unique_ptr<eng::WebBackend> g_backend;
bool g_drawn = false;
std::string g_text;

void frame() {
    const double start = emscripten_get_now();
    eng::Director::instance().mainLoop(1.f / 60.f);
    g_backend->frameStats().record(emscripten_get_now() - start);
    if (!g_drawn) {
        g_drawn = true;
        ow_js_first_frame();
    }
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* ow_web_frame_stats() {
    g_text = eng::FrameStats::toJson(g_backend->frameStats().take());
    return g_text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* ow_web_dump() {
    return "{}";
}
EMSCRIPTEN_KEEPALIVE void ow_web_bench(int) {}
}

int main() {
    eng::WebBackend::Options options;
    options.forceCanvas2d = ow_js_renderer_forced_canvas2d() != 0;
    std::string why;
    g_backend = eng::WebBackend::create(options, why);
    if (!g_backend) {
        ow_js_show_error(("This browser cannot draw the game: " + why).c_str());
        return 1;
    }
    eng::Platform::setBackend(g_backend.get());
    eng::FileUtils::instance().addSearchPath("assets");
    eng::Scene* scene = eng::Scene::create();
    const eng::Size size = g_backend->visibleSize();
    if (eng::Sprite* sprite = eng::Sprite::create("enemies/ship_1.png")) {
        sprite->setPosition(size.width / 2, size.height / 2);
        sprite->setScale(4);
        scene->addChild(sprite);
    }
    if (eng::Label* label = eng::Label::create("ORBIT WARDEN", "fonts/pressStart2P_8.fnt")) {
        label->setPosition(size.width / 2, size.height / 2 + 60);
        label->setScale(2);
        scene->addChild(label);
    }
    eng::Director::instance().runWithScene(scene);
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
