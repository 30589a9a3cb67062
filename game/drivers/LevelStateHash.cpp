#include "game/drivers/LevelStateHash.h"

#include <cstdint>
#include <cstdio>

#include "game/drivers/StateDump.h"

namespace {

// What the interface pictures of the battle (the next wave's ships, a win's filling stars)
// follows from the battle's own state: leaving it out of the fingerprint keeps the recordings
// and resume files of a build that did not show it valid.
constexpr const char* kPicturedOnly[] = {"nextWaveIcons", "rating"};

}  // namespace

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
    StateDump::Json level = StateDump::level();
    if (level.is_object()) {
        for (const char* key : kPicturedOnly) {
            level.erase(key);
        }
    }
    return of(level.dump());
}
