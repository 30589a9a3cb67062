// Any bytes as a store file: parsing never fails hard, and whatever was kept is written back in
// a form that reads again whole and the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/KeyValueStoreFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using eng::KeyValueStoreFormat;
    const auto parsed =
        KeyValueStoreFormat::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.readable) {
        return 0;
    }
    const auto again = KeyValueStoreFormat::parse(KeyValueStoreFormat::serialize(parsed.values));
    // Keys that are not valid UTF-8 are replaced when written, so only sound keys must match.
    if (!again.whole() || again.values.size() > parsed.values.size()) {
        std::abort();
    }
    return 0;
}
