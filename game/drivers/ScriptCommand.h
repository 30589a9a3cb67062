#pragma once
// One parsed line of a test script (see docs/command-line.md for the language).

#include <string>
#include <utility>

#include "engine/base/Geometry.h"

struct ScriptCommand {
    enum class Kind {
        Frames,           // count frames
        Tap,              // point: down and up in one frame
        Down,             // point
        Move,             // point
        Up,               // point
        Cancel,           // point: the touch is taken away (the window lost the mouse)
        Key,              // count: the eng::Key pressed
        Press,            // text: tap the control with this caption
        Dialog,           // count: the button index
        RewardVideo,      // id, amount
        RewardOfferWall,  // id (network), amount
        Background,
        Foreground,
        Dump,
        Screenshot,  // text: the file
        Quit,
        // A recorded run's lines: its header, its check points and its last line.
        Seed,   // count: the seed
        Start,  // text: the start target, as --start writes it
        Size,   // point: width, height
        Check,  // text: the level state's hash, 16 hex digits
        End
    };

    Kind kind = Kind::Quit;
    long long count = 0;  // Frames (also for "seconds"), Dialog
    eng::Vec2 point;
    std::string text;
    int id = 0;
    double amount = 0.0;

    bool operator==(const ScriptCommand&) const = default;

    static ScriptCommand bare(Kind kind) {
        ScriptCommand c;
        c.kind = kind;
        return c;
    }
    static ScriptCommand counted(Kind kind, long long count) {
        ScriptCommand c = bare(kind);
        c.count = count;
        return c;
    }
    static ScriptCommand at(Kind kind, eng::Vec2 point) {
        ScriptCommand c = bare(kind);
        c.point = point;
        return c;
    }
    static ScriptCommand withText(Kind kind, std::string text) {
        ScriptCommand c = bare(kind);
        c.text = std::move(text);
        return c;
    }
    static ScriptCommand reward(Kind kind, int id, double amount) {
        ScriptCommand c = bare(kind);
        c.id = id;
        c.amount = amount;
        return c;
    }
};
