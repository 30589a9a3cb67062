#pragma once
// Where the parts of the game that the dump describes report themselves: the running level
// and the open window. The game fills these in as its scenes are built; the tools that dump
// the game (above it) read them, so that no part of the game depends on those tools.

#include <functional>

#include <nlohmann/json.hpp>

class QBDumpSources {
public:
    using Json = nlohmann::ordered_json;
    // An unset provider (or one returning null) gives null.
    using Provider = std::function<Json()>;

    static void setLevelProvider(Provider provider);
    static void setWindowProvider(Provider provider);
    static Json level();
    static Json window();

    // Whole numbers as integers (3, not 3.0), others as they are.
    static Json number(float value);
};
