#include "backends/web/LocalStorageMedium.h"

#include <cstdlib>
#include <memory>

#include "backends/web/WebScript.h"

namespace eng {

namespace {
constexpr int kFound = 1;
constexpr int kUnreadable = -1;
}  // namespace

StoreMedium::Read LocalStorageMedium::read(const std::string& key) const {
    int state = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(ow_js_storage_get(key.c_str(), &state),
                                                           &std::free);
    if (state == kUnreadable) {
        return {true, std::nullopt};
    }
    if (state != kFound || !text) {
        return {};
    }
    return {true, std::string(text.get())};
}

bool LocalStorageMedium::exists(const std::string& key) const {
    return ow_js_storage_has(key.c_str()) != 0;
}

bool LocalStorageMedium::write(const std::string& key, const std::string& text,
                               std::string& error) {
    // One setItem replaces the value whole or not at all.
    if (!ow_js_storage_set(key.c_str(), text.c_str())) {
        error = "local storage refused " + key;
        return false;
    }
    return true;
}

bool LocalStorageMedium::rename(const std::string& from, const std::string& to,
                                std::string& error) {
    const Read text = read(from);
    if (!text.text) {
        error = "cannot read " + from;
        return false;
    }
    if (!write(to, *text.text, error)) {
        return false;
    }
    ow_js_storage_remove(from.c_str());
    return true;
}

bool LocalStorageMedium::remove(const std::string& key, std::string&) {
    ow_js_storage_remove(key.c_str());
    return true;
}

}  // namespace eng
