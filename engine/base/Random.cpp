#include "engine/base/Random.h"

#include <random>

namespace eng {

namespace {

// mt19937's output sequence is fixed by the C++ standard, so a seed replays identically with
// every compiler and standard library.
std::mt19937& generator() {
    static std::mt19937 gen(5489u);
    return gen;
}

}  // namespace

void Random::seed(uint32_t value) {
    generator().seed(value);
}

int Random::next() {
    return static_cast<int>(generator()() >> 1);
}

float Random::nextFloat() {
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

float Random::nextSigned() {
    return nextFloat() * 2.f - 1.f;
}

}  // namespace eng
