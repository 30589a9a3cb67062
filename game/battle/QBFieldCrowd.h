#pragma once
// A crowded battlefield for measuring frames: a turret on every slot (laser, plasma and rocket
// in turn), `ships` ships of random types at random places of the lane right of the first
// turret mount, above and below the minefields' band so that the mines stay, and 26 minefields.
// The battle benchmark and the browser's frame-time measurement crowd a level through this.

class QBLevel;

struct QBFieldCrowd {
    static constexpr int kMinefields = 26;
    static constexpr int kTurretLevel = 1;

    // Adds to what the level already holds. Seeds eng::Random first, so that every measurement
    // crowds the same field.
    static void fill(QBLevel& level, int ships);
};
