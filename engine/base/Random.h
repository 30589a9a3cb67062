#pragma once
// The one random source of the engine and the game. Everything that draws at random (particle
// variances, the game's r mod n choices) draws from here, so a run seeded with the same value
// replays the same way.

#include <cstdint>

namespace eng {

class Random {
public:
    // Restarts the sequence; the same seed always yields the same draws.
    static void seed(uint32_t value);
    // A fresh non-negative integer, 0 to 2^31 - 1.
    static int next();
    // Uniform in [0, 1).
    static float nextFloat();
    // Uniform in [-1, 1): for "value plus or minus variance" draws.
    static float nextSigned();
};

}  // namespace eng
