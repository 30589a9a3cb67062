#pragma once
// What the autoplayer sees of the game: the parts of a state dump it decides by, read into plain
// values. It is made only from a dump, so the player knows no more than a tool reading dumps.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/drivers/StateDump.h"

struct AutoPlayView {
    struct Control {
        std::string kind;
        std::string caption;
        int tag = -1;
        eng::Vec2 centre;
        bool enabled = false;
    };
    struct Slot {
        int tag = 0;
        int state = 0;  // 1 free, 2 occupied, 3 for sale, 4 move target
        eng::Vec2 position;
    };
    struct Turret {
        int type = 0;
        int level = 0;
        int state = 0;  // QBTurret::State
        int slot = -1;  // -1 while it has none
        eng::Vec2 position;

        // Whether a tap now opens its info window: idle, firing or reloading, not while it
        // rises, sinks, is upgraded or moves.
        bool selectable() const;
    };
    struct Enemy {
        int tag = 0;
        int type = 0;
        eng::Vec2 position;
        float hp = 0.f;
        float maxHp = 0.f;
        bool destroyed = false;
    };
    struct Level {
        int pack = 0;
        int index = 0;
        bool freeMode = false;
        bool paused = false;
        float gameSpeed = 1.f;
        float speedUnit = 0.f;
        int gold = 0;  // level gold and reserve together: what the player can spend
        float baseHealth = 0.f;
        float baseMaxHealth = 0.f;
        int wavesStarted = 0;
        int wavesTotal = 0;
        int enemiesTotal = 0;
        int enemiesInQueue = 0;
        int killed = 0;
        int freeSlots = 0;
        int slotPrice = 0;
        int secondsSurvived = 0;
        int meteors = 0;
        int mines = 0;
        int healths = 0;
        std::vector<Slot> slots;
        std::vector<Turret> turrets;
        std::vector<Enemy> enemies;

        float healthFraction() const;
        int enemiesAlive() const;
        // Where the turret row ends on the base's side: the leftmost slot's x (0 with none).
        float leftmostSlotX() const;
        const Turret* turretOn(int slot) const;
    };
    // The native dialog waiting for an answer: its buttons' captions by index.
    struct Dialog {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;

        // The index of the button with this caption, or -1.
        int button(const std::string& caption) const;
    };
    struct Event {
        std::string name;
        StateDump::Json params;
    };

    long long frame = 0;
    std::vector<Control> controls;
    std::vector<std::string> labels;
    std::string windowClass;  // empty when no window is open
    int windowTag = -1;
    std::optional<Dialog> dialog;
    std::optional<Level> level;
    std::vector<Event> analytics;

    static AutoPlayView fromDump(const StateDump::Json& dump);

    bool hasWindow() const { return !windowClass.empty(); }
    // The first control with this caption that is enabled, or null.
    const Control* enabledControl(const std::string& caption) const;
    // The first control with this caption, enabled or not, or null.
    const Control* control(const std::string& caption) const;
    // The label that follows the label `before`, or null (the outcome windows show a caption
    // and its figure as two labels).
    const std::string* labelAfter(const std::string& before) const;
    // The first label starting with `prefix`, or null.
    const std::string* labelStartingWith(const std::string& prefix) const;
};
