#pragma once
// Where the parts of the game that the dump describes report themselves: the running level
// and the open window. The game fills these in as its scenes are built; the tools that dump
// the game (above it) read them, so that no part of the game depends on those tools.

#include <functional>

#include <nlohmann/json.hpp>

class QBDumpSources {
public:
    using Json = nlohmann::ordered_json;
    // What a dump holds: everything, or everything but the level's projectiles (their key
    // null), for a reader that never looks at them: the built-in player dumps every few frames,
    // and a field of mines would make them most of its dump.
    enum class Detail { Full, WithoutProjectiles };
    // An unset provider (or one returning null) gives null.
    using Provider = std::function<Json()>;
    using LevelProvider = std::function<Json(Detail)>;

    static void setLevelProvider(LevelProvider provider);
    static void setWindowProvider(Provider provider);
    static Json level(Detail detail = Detail::Full);
    static Json window();

    // Whole numbers as integers (3, not 3.0), others as they are.
    static Json number(float value);
};
