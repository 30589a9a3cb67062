#pragma once
// Reads the compact wave notation of the level table:
//   wave     := subwave (";" subwave)*
//   subwave  := delay "/" interval ":" enemy*
//   enemy    := type | count "x" type
// Times are game seconds read as the nearest single-precision value.

#include <optional>
#include <string_view>
#include <vector>

struct QBSubwaveSpec {
    std::vector<int> enemies;  // QBEnemy::Type values in launch order
    float delay = 0.f;
    float interval = 0.f;
};

class QBWaveNotation {
public:
    // The subwaves of one wave, or nullopt if the text is malformed or names an enemy type
    // outside the catalogue.
    static std::optional<std::vector<QBSubwaveSpec>> parseWave(std::string_view text);
};
