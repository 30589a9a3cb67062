#pragma once
// Strict parsing of the small words found on the command line and in scripts: a number is
// accepted only when the whole word is a number, so "2x" or "" never silently become 2 or 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textparsing {

// A whole decimal integer within [min, max], optional leading '-' only when min < 0.
std::optional<int64_t> integer(std::string_view word, int64_t min, int64_t max);
// A finite decimal number (no nan or inf).
std::optional<double> real(std::string_view word);
// Words separated by spaces or tabs.
std::vector<std::string_view> words(std::string_view line);
// The line without leading and trailing spaces, tabs and carriage returns.
std::string_view trim(std::string_view line);

}  // namespace textparsing
