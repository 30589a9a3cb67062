/*
 * Holds one replaceable callback for the level and one for the window, and forwards each dump
 * request to whichever is installed at that moment, so a later set replaces the earlier one.
 */
#include "game/shell/QBDumpSources.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

QBDumpSources::LevelProvider& levelProvider() {
    static QBDumpSources::LevelProvider provider;
    return provider;
}

QBDumpSources::Provider& windowProvider() {
    static QBDumpSources::Provider provider;
    return provider;
}

QBDumpSources::Json provided(const QBDumpSources::Provider& provider) {
    return provider ? provider() : QBDumpSources::Json(nullptr);
}

}  // namespace

void QBDumpSources::setLevelProvider(LevelProvider provider) {
    levelProvider() = std::move(provider);
}

void QBDumpSources::setWindowProvider(Provider provider) {
    windowProvider() = std::move(provider);
}

QBDumpSources::Json QBDumpSources::level(Detail detail) {
    const LevelProvider& provider = levelProvider();
    return provider ? provider(detail) : Json(nullptr);
}

QBDumpSources::Json QBDumpSources::window() {
    return provided(windowProvider());
}

QBDumpSources::Json QBDumpSources::number(float value) {
    const double whole = std::round(static_cast<double>(value));
    // The bound keeps the cast to int64_t in range, and infinity fails it too; 2.5 rounds to 3,
    // differs, and goes on to the thousandths.
    if (whole == value && std::fabs(whole) < 1e15) {
        return static_cast<int64_t>(whole);
    }
    // Thousandths are plenty for points and keep float noise (0.10000000149) out of the dump.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}
