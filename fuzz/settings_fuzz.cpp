// Any bytes as window.json and as services.json: each is read or refused with a reason, never
// a crash; a window size that reads is one the layouts and the screen can take, and writing
// the settings that read gives a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "entry/desktop/DesktopWindowSettings.h"
#include "game/services/QBServicesConfig.h"

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string problem;
    if (const auto window = DesktopWindowSettings::parse(text, problem)) {
        check(problem.empty());
        check(DesktopWindowSettings::sizeInRange(window->width, window->height));
        const std::string again = nlohmann::json{
            {"width", window->width},
            {"height", window->height},
            {"fullscreen",
             window->fullscreen}}.dump();
        std::string problemAgain;
        check(DesktopWindowSettings::parse(again, problemAgain) == window);
    } else {
        check(!problem.empty());
    }

    const QBServicesConfig::Loaded services = QBServicesConfig::parse(text);
    check(services.found);
    if (!services.problem.empty()) {
        check(services.config.storePage.empty() && services.config.networks.empty());
    }
    return 0;
}
