#include "engine/platform/KeyValueStoreFormat.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace eng {

namespace {

std::optional<KeyValueStoreFormat::Value> readValue(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Tested before is_number_integer(), which is also true for unsigned numbers: read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check. A float such as 1.0
    // matches neither branch and is rejected.
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(INT_MAX)) {
            return std::nullopt;
        }
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < INT_MIN || n > INT_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace

KeyValueStoreFormat::Parsed KeyValueStoreFormat::parse(std::string_view text) {
    Parsed parsed;
    if (text.size() > kMaxBytes) {
        return parsed;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || doc.size() > kMaxKeys) {
        return parsed;
    }
    for (const auto& [key, value] : doc.items()) {
        if (auto v = readValue(value)) {
            parsed.values[key] = *v;
        } else {
            parsed.rejectedKeys.push_back(key);
        }
    }
    // An object of nothing but unusable values is no partly good store: keeping "none of it"
    // would replace the last good copy with an empty store.
    if (parsed.values.empty() && !parsed.rejectedKeys.empty()) {
        return Parsed{};
    }
    parsed.readable = true;
    return parsed;
}

std::string KeyValueStoreFormat::serialize(const Values& values) {
    // Starting from an object makes an empty map "{}"; a default json would be written as null,
    // which parse() refuses.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit([&doc, &key](auto v) { doc[key] = v; }, entry.second);
    }
    // Keys are the game's own ASCII names; replacing invalid UTF-8 keeps a stray key from
    // making the whole store unwritable.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace eng
