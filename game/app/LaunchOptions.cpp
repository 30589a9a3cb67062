#include "game/app/LaunchOptions.h"

std::string StartTarget::text() const {
    std::string out;
    for (const auto& [word, k] : kStartWords) {
        if (k == kind) {
            out = word;
        }
    }
    if (kind == Kind::Level) {
        // Appended piece by piece: g++ 12's -Wrestrict misreads the concatenation.
        out.append(":").append(std::to_string(pack));
        out.append(":").append(std::to_string(index));
    }
    return out;
}
