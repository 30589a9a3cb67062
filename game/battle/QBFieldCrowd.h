#pragma once
// A crowded battlefield for measuring frames: a turret on every slot (laser, plasma and rocket
// in turn), `ships` ships of random types at random places of the lane right of the first
// turret mount, above and below the minefields' band so that the mines stay, and 26 minefields.
// The battle benchmark and the browser's frame-time measurement crowd a level through this.

#include <cstdint>

class QBLevel;

struct QBFieldCrowd {
    static constexpr int kMinefields = 26;
    static constexpr int kTurretLevel = 1;

    // Adds to what the level already holds. Draws from eng::Random: seed it first (with kSeed,
    // as every measurement of it does) for the same field every time.
    static constexpr uint32_t kSeed = 7;
    static void fill(QBLevel& level, int ships);
};
