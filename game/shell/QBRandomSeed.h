#pragma once
// Every place that seeds the random generator "with the time" goes through here, so that
// --seed N makes a whole run repeatable: with a fixed seed every seeding point uses it.

#include <cstdint>
#include <optional>

class QBRandomSeed {
public:
    static void setFixedSeed(std::optional<uint32_t> seed);
    static std::optional<uint32_t> fixedSeed();
    // The fixed seed if one was given, else the current time.
    static uint32_t value();
    // Seeds eng::Random with value(), which it returns (a level's recording keeps it).
    static uint32_t seedGenerator();
};
