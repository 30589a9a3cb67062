#pragma once
// Floating-point numbers to and from text as std::from_chars and std::to_chars do them, also
// where the standard library has only their integer forms (the browser build's): the C
// library's conversions then stand in, checked so that they accept and give the same texts for
// everything the game reads and writes (plain decimals, exponents; not inf or nan).

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct FloatText {
    // The whole of `text` as a number: an optional '-' (never '+'), digits with an optional
    // point, and, when `exponent`, an optional e or E with a signed integer. nullopt otherwise.
    static std::optional<double> parseDouble(std::string_view text, bool exponent);
    static std::optional<float> parseFloat(std::string_view text, bool exponent);
    // The shortest text that reads back as the same float.
    static std::string shortest(float value);
};

}  // namespace eng
