/*
 * Keeps the desktop window's size and fullscreen flag in a small JSON file. Reading passes the
 * file's text to parse, which checks each field and caps the size through fittedTo; writing dumps
 * the three fields as one line and hands it to the atomic file writer. Both read and write log
 * their own failures, so their callers get just an empty optional or false.
 */
#include "entry/desktop/DesktopWindowSettings.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/OutsideFile.h"

namespace {

using Json = nlohmann::json;

// Far beyond any screen, so that any real size reads and is clamped, not refused.
constexpr long long kLargestNumber = 1'000'000;

// The whole number `key` of `json`, if it is one from 0 to kLargestNumber.
std::optional<int> wholeNumber(const Json& json, const char* key) {
    const auto it = json.find(key);
    // A number written with a fraction, such as 1280.0, is not an integer to the JSON library and
    // is refused.
    if (it == json.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = it->get<long long>();
    // The upper bound also keeps the cast to int below lossless.
    if (value < 0 || value > kLargestNumber) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

std::string DesktopWindowSettings::defaultPath(const std::string& saveDir) {
    return (std::filesystem::path(saveDir) / kFileName).string();
}

bool DesktopWindowSettings::sizeInRange(int width, int height) {
    return width >= kMinWidth && height >= kMinHeight && width <= kMaxWidth && height <= kMaxHeight;
}

DesktopWindowSettings DesktopWindowSettings::fittedTo(int maxWidth, int maxHeight) const {
    DesktopWindowSettings fitted = *this;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a maxWidth of 300 yields 480. Each side is clamped alone, so proportions may
    // change: 1920x1080 fitted to 1280x1000 becomes 1280x1000.
    fitted.width = std::clamp(width, kMinWidth, std::max(kMinWidth, maxWidth));
    fitted.height = std::clamp(height, kMinHeight, std::max(kMinHeight, maxHeight));
    return fitted;
}

std::optional<DesktopWindowSettings> DesktopWindowSettings::parse(const std::string& text,
                                                                  std::string& problem) {
    // The false turns exceptions off; malformed text yields a discarded value, tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    const auto width = wholeNumber(json, "width");
    const auto height = wholeNumber(json, "height");
    const auto fullscreen = json.find("fullscreen");
    if (!width || !height || fullscreen == json.end() || !fullscreen->is_boolean()) {
        problem = "it needs a whole width and height and a true or false fullscreen";
        return std::nullopt;
    }
    // Too small is refused but too large is capped: 400x300 gives nothing, 10000x5000 becomes
    // 7680x4320.
    if (*width < kMinWidth || *height < kMinHeight) {
        problem = "the size is smaller than any layout";
        return std::nullopt;
    }
    return DesktopWindowSettings{*width, *height, fullscreen->get<bool>()}.fittedTo(kMaxWidth,
                                                                                    kMaxHeight);
}

std::optional<DesktopWindowSettings> DesktopWindowSettings::read(const std::string& path) {
    const eng::OutsideFile file = eng::OutsideFile::read(path, eng::OutsideFile::kMaxSettingsBytes);
    // Starts as the file reader's reason, which the Refused case leaves in place for the log line;
    // parse replaces it when the text is unusable.
    std::string problem = file.problem;
    std::optional<DesktopWindowSettings> settings;
    switch (file.status) {
        case eng::OutsideFile::Status::Missing:
            return std::nullopt;  // never written: the first run
        case eng::OutsideFile::Status::Refused:
            break;
        case eng::OutsideFile::Status::Read:
            settings = parse(file.text, problem);
            break;
    }
    if (!settings) {
        eng::log("window settings %s ignored: %s", path.c_str(), problem.c_str());
    }
    return settings;
}

bool DesktopWindowSettings::write(const std::string& path) const {
    const std::string text =
        Json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump() + "\n";
    std::string error;
    if (!eng::writeFileAtomically(path, text, error)) {
        eng::log("window settings: cannot write %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}
