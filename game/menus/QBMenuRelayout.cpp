/*
 * Compares the running scene's size with the visible one and, when they differ, looks the scene's
 * content up in a table by class name to build its replacement. Content not in the table is left
 * alone.
 */
#include "game/menus/QBMenuRelayout.h"

#include <cstring>

#include "engine/scene/Director.h"
#include "game/menus/QBBestiaryMenu.h"
#include "game/menus/QBLevelSelectMenu.h"
#include "game/menus/QBMainMenu.h"
#include "game/shell/QBScene.h"

namespace {

struct Menu {
    const char* className;
    eng::Scene* (*scene)();
};

// Each name must equal what that menu's className() returns, or the menu keeps its old layout
// after a resize.
constexpr Menu kMenus[] = {
    {"QBMainMenu", &QBMainMenu::scene},
    {"QBLevelSelectMenu", &QBLevelSelectMenu::scene},
    {"QBBestiaryMenu", &QBBestiaryMenu::scene},
};

}  // namespace

bool QBMenuRelayout::follow() {
    eng::Director& director = eng::Director::instance();
    eng::Scene* running = director.runningScene();
    // The pending check keeps repeated calls from building another menu while a replacement waits.
    if (!running || director.pendingScene() || running->contentSize() == director.visibleSize()) {
        return false;
    }
    const QBScene* content = QBScene::contentOf(running);
    if (!content) {
        return false;
    }
    for (const Menu& menu : kMenus) {
        if (std::strcmp(content->className(), menu.className) == 0) {
            director.replaceScene(menu.scene());
            return true;
        }
    }
    return false;
}
