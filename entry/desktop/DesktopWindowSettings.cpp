/*
 * Reads and writes the window settings as a small JSON object. Reading is all or nothing: each
 * field must have the right type and the size must pass sizeInRange, or the caller gets no
 * settings at all. Writing goes through a temporary file, and its caller is expected to have
 * checked the size, as write does not.
 */
#include "entry/desktop/DesktopWindowSettings.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace {

using Json = nlohmann::json;

// The whole number `key` of `json`, if it is one that fits an int.
std::optional<int> wholeNumber(const Json& json, const char* key) {
    const auto it = json.find(key);
    // A number written as 800.0 is parsed as floating point and refused.
    if (it == json.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = it->get<long long>();
    // Checked before the cast, so 4294967776 is refused instead of wrapping to 480. The minimum
    // sides are left to sizeInRange.
    if (value < 0 || value > DesktopWindowSettings::kMaxSide) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

std::string DesktopWindowSettings::defaultPath(const std::string& saveDir) {
    return (std::filesystem::path(saveDir) / kFileName).string();
}

bool DesktopWindowSettings::sizeInRange(int width, int height) {
    return width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide;
}

std::optional<DesktopWindowSettings> DesktopWindowSettings::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;  // never written: the first run
    }
    // The false turns exceptions off; malformed text comes back as a discarded value, tested
    // below.
    const Json json = Json::parse(in, nullptr, false);
    const auto ignored = [&path](const char* why) {
        eng::log("window settings %s ignored: %s", path.c_str(), why);
        return std::nullopt;
    };
    if (json.is_discarded() || !json.is_object()) {
        return ignored("not a JSON object");
    }
    const auto width = wholeNumber(json, "width");
    const auto height = wholeNumber(json, "height");
    const auto fullscreen = json.find("fullscreen");
    if (!width || !height || fullscreen == json.end() || !fullscreen->is_boolean()) {
        return ignored("it needs a whole width and height and a true or false fullscreen");
    }
    if (!sizeInRange(*width, *height)) {
        return ignored("the size is out of range");
    }
    return DesktopWindowSettings{*width, *height, fullscreen->get<bool>()};
}

bool DesktopWindowSettings::write(const std::string& path) const {
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << Json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump()
            << '\n';
        // A stream that failed to open or write stays failed, so this one test covers opening,
        // writing and flushing.
        if (!out.flush()) {
            eng::log("window settings: cannot write %s", temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    // The error_code form reports failure without throwing.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        eng::log("window settings: cannot replace %s: %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}
