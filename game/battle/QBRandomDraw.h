#pragma once
// The battle's random choices: each is a fresh non-negative draw r used as r mod n, so a seeded
// run makes the same choices in the same order.

#include "engine/base/Random.h"

struct QBRandomDraw {
    // r mod n.
    static int below(int n) { return eng::Random::next() % n; }
    // (r mod n) / n: one of n evenly spaced fractions, from 0 up to (n - 1) / n.
    static float fraction(int n) { return static_cast<float>(below(n)) / static_cast<float>(n); }
};
