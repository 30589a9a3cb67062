/*
 * Turns text into numbers and words without throwing: a refused number comes back as nullopt, and
 * a line with nothing in it as an empty list or view. The functions share no state, and words()
 * and trim() return views into the caller's text, which must outlive them.
 */
#include "game/drivers/TextParsing.h"

#include <charconv>
#include <cmath>

#include "engine/base/FloatText.h"

namespace textparsing {

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
}

std::optional<int64_t> integer(std::string_view word, int64_t min, int64_t max) {
    if (word.empty() || word.front() == '+') {
        return std::nullopt;
    }
    int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // All four tests are needed: "12a" parses as 12 but stops before the end, a number too big for
    // int64_t sets ec, and the last two keep the value in range.
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> real(std::string_view word) {
    if (word.empty() || word.front() == '+') {
        return std::nullopt;
    }
    const std::optional<double> value = eng::FloatText::parseDouble(word, /*exponent=*/false);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (pos < line.size()) {
        // Runs of blanks are skipped here, so no empty word is ever produced.
        const size_t start = line.find_first_not_of(kBlanks, pos);
        if (start == std::string_view::npos) {
            break;
        }
        size_t stop = line.find_first_of(kBlanks, start);
        if (stop == std::string_view::npos) {
            stop = line.size();
        }
        out.push_back(line.substr(start, stop - start));
        pos = stop;
    }
    return out;
}

std::string_view trim(std::string_view line) {
    const size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return {};
    }
    const size_t stop = line.find_last_not_of(kBlanks);
    return line.substr(start, stop - start + 1);
}

}  // namespace textparsing
