#pragma once
// Where a turret aims to meet a ship with its shot: a pure function of the battery's and the
// ship's places and speeds, so it can be checked without a battle.
//
// The search starts 45 degrees clockwise of the direct bearing and sweeps counter-clockwise one
// degree at a time, at most kMaxSteps degrees, until the shot and the ship are predicted within
// half a percent of the screen width of each other. Rotations are degrees clockwise from
// straight up, as the battery's own.

#include "engine/base/Geometry.h"

class QBLeadSearch {
public:
    static constexpr int kMaxSteps = 50;
    // The hit tolerance, as a fraction of the screen width.
    static constexpr float kTolerance = 0.005f;

    struct Input {
        eng::Vec2 battery;            // the battery on the battlefield, in points
        eng::Vec2 target;             // the ship
        float targetSpeed = 0.f;      // the ship's speed, points per second (it flies left)
        float projectileSpeed = 0.f;  // the catalogue fraction, not times the speed unit
        float screenWidth = 0.f;
    };

    // The bearing term of an aim: 45 plus the angle of the ship as seen from the battery
    // (degrees, counter-clockwise from the negative x axis).
    static float direct(eng::Vec2 battery, eng::Vec2 target);
    // The lead: the battery's rotation is this minus direct(battery, ship) for as long as the
    // same ship is followed, so the lead stays fixed relative to the ship's bearing.
    static float aimOffset(const Input& in);
};
