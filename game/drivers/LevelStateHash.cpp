#include "game/drivers/LevelStateHash.h"

#include <cstdint>
#include <cstdio>

#include "game/drivers/StateDump.h"

std::string LevelStateHash::of(std::string_view text) {
    // 64-bit FNV-1a: cheap, stable across builds and machines, and no dependency.
    constexpr uint64_t kOffset = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash = kOffset;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string LevelStateHash::current() {
    return of(StateDump::level().dump());
}
