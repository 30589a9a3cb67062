#pragma once
// A short fingerprint of the battle's state as a dump shows it ("level", null outside a
// battle): what a recorded run writes at its check points and a replay compares, so a replay
// that has drifted into another game stops instead of going on silently.

#include <string>
#include <string_view>

class LevelStateHash {
public:
    // 16 lowercase hex digits.
    static std::string of(std::string_view text);
    // Of the running game's level state.
    static std::string current();
};
