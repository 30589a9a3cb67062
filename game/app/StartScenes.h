#pragma once
// The scenes --start can open. Each target's factory is filled in as its scene exists; a target
// without one starts the main menu instead and says so in the log. Where the start honours the
// locks, a level or survival the player's store keeps locked starts the main menu too.

#include "engine/scene/Scene.h"
#include "game/app/LaunchOptions.h"

class StartScenes {
public:
    // The first scene for `target`; never nullptr.
    static eng::Scene* create(const StartTarget& target, bool honourLocks = false);
    // Whether the player's store lets `target` open: a level unlocked (or the campaign's
    // first), survival unlocked; the menus always.
    static bool isUnlocked(const StartTarget& target);
    // Whether `target` has a scene of its own in this build.
    static bool isAvailable(const StartTarget& target);
    // Tells QBScene how to make the menus a battle leaves to (these start scenes).
    static void installMenus();
};
