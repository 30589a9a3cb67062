/*
 * Keeps one optional seed for the process and falls back to the clock when it is empty.
 */
#include "game/shell/QBRandomSeed.h"

#include <chrono>

#include "engine/base/Random.h"

namespace {
std::optional<uint32_t>& fixed() {
    static std::optional<uint32_t> seed;
    return seed;
}
}  // namespace

void QBRandomSeed::setFixedSeed(std::optional<uint32_t> seed) {
    fixed() = seed;
}

std::optional<uint32_t> QBRandomSeed::fixedSeed() {
    return fixed();
}

uint32_t QBRandomSeed::value() {
    if (fixed()) {
        return *fixed();
    }
    // Whole seconds, so two unfixed calls within the same second return the same seed.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

uint32_t QBRandomSeed::seedGenerator() {
    const uint32_t seed = value();
    eng::Random::seed(seed);
    return seed;
}
