/*
 * Turns a start target into the scene it opens by looking its kind up in one table of factories.
 * Creation first applies the player's locks when asked to, then runs the factory, and falls back
 * to the main menu with a log line if the target is locked or no scene comes out. The menus a
 * battle leaves to take the same path, without the lock check.
 */
#include "game/app/StartScenes.h"

#include "engine/base/Log.h"
#include "game/battle/QBLevel.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/menus/QBBestiaryMenu.h"
#include "game/menus/QBLevelSelectMenu.h"
#include "game/menus/QBMainMenu.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

using Kind = StartTarget::Kind;
using Factory = eng::Scene* (*)(const StartTarget&);

struct Entry {
    Kind kind;
    Factory factory;  // nullptr: not in this build yet
};

// Fill in a factory here when its scene exists.
constexpr Entry kTargets[] = {
    {Kind::Menu, [](const StartTarget&) { return QBMainMenu::scene(); }},
    {Kind::Levels, [](const StartTarget&) { return QBLevelSelectMenu::scene(); }},
    {Kind::Bestiary, [](const StartTarget&) { return QBBestiaryMenu::scene(); }},
    {Kind::Survival, [](const StartTarget&) { return QBLevel::freeModeScene(); }},
    {Kind::Level, [](const StartTarget& t) { return QBLevel::scene(t.pack, t.index); }},
};

const Entry& entryFor(Kind kind) {
    for (const Entry& entry : kTargets) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    // A kind with no row gets the first one, so the menu entry has to stay at the top of the
    // table.
    return kTargets[0];
}

}  // namespace

bool StartScenes::isAvailable(const StartTarget& target) {
    return entryFor(target.kind).factory != nullptr;
}

bool StartScenes::isUnlocked(const StartTarget& target) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    switch (target.kind) {
        case Kind::Survival:
            return player->isSurvivalUnlocked();
        case Kind::Level:
            // The campaign's first level is open whatever the store says: the short circuit skips
            // the status lookup.
            return (target.pack == 0 && target.index == 0) ||
                   player->levelStatus(QBLevelsHelper::getLevelName(target.pack, target.index)) !=
                       QBLevelInfo::Locked;
        default:
            return true;
    }
}

eng::Scene* StartScenes::create(const StartTarget& target, bool honourLocks) {
    if (honourLocks && !isUnlocked(target)) {
        eng::log("start: '%s' is locked; starting the main menu", target.text().c_str());
        return QBMainMenu::scene();
    }
    // A missing factory and one that returns nullptr both drop through to the main menu below.
    if (const Factory factory = entryFor(target.kind).factory) {
        if (eng::Scene* scene = factory(target)) {
            return scene;
        }
    }
    eng::log("start: no scene for '%s'; starting the main menu", target.text().c_str());
    return QBMainMenu::scene();
}

void StartScenes::installMenus() {
    QBScene::setMenuScenes([](QBScene::Menu menu) {
        StartTarget target;
        // A menu value other than the two named here becomes the main menu.
        target.kind = menu == QBScene::Menu::LevelSelect ? StartTarget::Kind::Levels
                      : menu == QBScene::Menu::Bestiary  ? StartTarget::Kind::Bestiary
                                                         : StartTarget::Kind::Menu;
        return create(target);
    });
}
