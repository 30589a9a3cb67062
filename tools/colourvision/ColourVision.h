#pragma once
// The simulation of dichromat vision by a linear transform of linear RGB, with the full-severity
// matrices published by Machado, Oliveira and Fernandes (2009) for protanopia, deuteranopia
// and tritanopia, and two measures of how far apart two colours stay: the luminance contrast
// ratio (as the web's accessibility guidelines define it) and the CIE 1976 distance in L*a*b*.

#include <array>
#include <cstdint>
#include <string>

namespace cv {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protanopia,
                                                   Vision::Deuteranopia, Vision::Tritanopia};
const char* name(Vision v);

// How `c` looks to a viewer with vision `v`.
Rgb simulate(Rgb c, Vision v);
// Relative luminance, 0 (black) to 1 (white).
double luminance(Rgb c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal luminances, 21 for black on white.
double contrast(Rgb a, Rgb b);
// The distance of the two colours in CIE L*a*b* (D65); about 2.3 is just noticeable.
double distance(Rgb a, Rgb b);

// "RRGGBB" (an optional leading '#'); false when it is not six hex digits.
bool parseHex(const std::string& text, Rgb& out);

}  // namespace cv
