#pragma once
// The text form of the key-value store: one flat JSON object whose values are booleans or
// integers that fit an int. Pure: no files, no logging, so a hostile file can be fed straight in.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class KeyValueStoreFormat {
public:
    using Value = std::variant<int, bool>;
    using Values = std::map<std::string, Value>;

    // No real store comes near these (one is a few KiB); a text beyond either is damaged, not a
    // store to load (reading and writing it back would stall every start and every save). The
    // size still takes in anything a page's storage can hold (about 5 MB), so that a store
    // filling the quota is read for its sound values before it is given up for room.
    static constexpr size_t kMaxBytes = 8 << 20;
    static constexpr size_t kMaxKeys = 4096;

    struct Parsed {
        // False when the text is not a JSON object at all, is larger than the limits, or is an
        // object of which not one value is usable: nothing in it can be trusted.
        bool readable = false;
        // The sound values; a value of the wrong type or out of range is left out.
        Values values;
        // The keys whose values were left out, in key order.
        std::vector<std::string> rejectedKeys;

        bool whole() const { return readable && rejectedKeys.empty(); }
    };

    static Parsed parse(std::string_view text);
    static std::string serialize(const Values& values);
};

}  // namespace eng
