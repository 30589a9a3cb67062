/*
 * Converts decimal text to floating point and back, through from_chars and to_chars where
 * __cpp_lib_to_chars is defined and through strtod, strtof and snprintf elsewhere. In the second
 * case isDecimal() checks the whole text before the C functions see it, since they would also skip
 * leading spaces and stop quietly at trailing text. Both ways of parsing report failure as
 * nullopt.
 */
#include "engine/base/FloatText.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

#if !defined(__cpp_lib_to_chars)
// The shape from_chars accepts, without its inf and nan.
bool isDecimal(std::string_view text, bool exponent) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "-" and "."
    // fail.
    if (mantissa == 0) {
        return false;
    }
    if (exponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    // Leftover text fails, including an 'e' when `exponent` is false: "1e5" then stops at index 1
    // of 3.
    return i == text.size();
}
#endif

template <typename T>
std::optional<T> parse(std::string_view text, bool exponent) {
#if defined(__cpp_lib_to_chars)
    T value{};
    const auto format = exponent ? std::chars_format::general : std::chars_format::fixed;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    // from_chars succeeds on a valid prefix, so the end check is what turns down "12x".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
#else
    if (!isDecimal(text, exponent)) {
        return std::nullopt;
    }
    const std::string copy(text);
    return static_cast<T>(std::strtod(copy.c_str(), nullptr));
#endif
}

}  // namespace

std::optional<double> FloatText::parseDouble(std::string_view text, bool exponent) {
    return parse<double>(text, exponent);
}

std::optional<float> FloatText::parseFloat(std::string_view text, bool exponent) {
#if defined(__cpp_lib_to_chars)
    return parse<float>(text, exponent);
#else
    // strtof rounds once, straight to float; parse<float>() would here round to double and then
    // again, which can land on a neighbouring float.
    if (!isDecimal(text, exponent)) {
        return std::nullopt;
    }
    const std::string copy(text);
    return std::strtof(copy.c_str(), nullptr);
#endif
}

std::string FloatText::shortest(float value) {
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
#else
    // As to_chars: the shortest text that reads back the same, plain rather than with an
    // exponent when both are as short (610 is "610", not "6.1e+02").
    constexpr int kMaxDigits = 9;     // enough for any float to read back the same
    constexpr int kMaxDecimals = 50;  // enough for the smallest float written plainly
    char fixed[64];
    std::string best;
    // For 610, one digit gives 6e+02, which reads back as 600; two give 6.1e+02, which matches.
    // The plain pass below then finds the shorter 610. 100000 stays 1e+05, five characters against
    // six.
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value || digits == kMaxDigits) {
            best = text;
            break;
        }
    }
    for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(fixed, nullptr) == value) {
            if (std::string_view(fixed).size() <= best.size()) {
                best = fixed;
            }
            break;
        }
    }
    return best;
#endif
}

}  // namespace eng
