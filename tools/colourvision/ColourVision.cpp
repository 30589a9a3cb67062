/*
 * Converts 8-bit sRGB colours to linear light, where both the vision matrices and the luminance
 * weights apply. simulate goes through linear light and back to bytes, while luminance and lab
 * stay in floating point. contrast and distance know nothing of vision types, so callers simulate
 * both colours first to compare them as a viewer sees them.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cv {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, severity 1.0, applied to linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// As in the other two matrices, each row sums to 1 within rounding, so greys and white come out
// unchanged.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

double toLinear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t toByte(double linear) {
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<uint8_t>(std::lround(c * 255.0));
}

std::array<double, 3> linear(Rgb c) {
    return {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
}

// Null means no transform, and simulate then returns the colour without a round trip.
const Matrix* matrixOf(Vision v) {
    switch (v) {
        case Vision::Protanopia:
            return &kProtanopia;
        case Vision::Deuteranopia:
            return &kDeuteranopia;
        case Vision::Tritanopia:
            return &kTritanopia;
        case Vision::Normal:
            break;
    }
    return nullptr;
}

std::array<double, 3> lab(Rgb c) {
    const auto [r, g, b] = linear(c);
    // sRGB to XYZ (D65), each over the white point's.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight part replaces the cube root near black and meets it at the threshold. At 0 it
    // gives 16/116, so black gets a lightness of exactly 116 * 16/116 - 16 = 0.
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

const char* name(Vision v) {
    switch (v) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Normal:
            break;
    }
    return "normal";
}

Rgb simulate(Rgb c, Vision v) {
    const Matrix* m = matrixOf(v);
    if (!m) {
        return c;
    }
    const std::array<double, 3> in = linear(c);
    std::array<uint8_t, 3> out{};
    for (size_t row = 0; row < 3; ++row) {
        const auto& k = (*m)[row];
        out[row] = toByte(k[0] * in[0] + k[1] * in[1] + k[2] * in[2]);
    }
    return {out[0], out[1], out[2]};
}

double luminance(Rgb c) {
    const auto [r, g, b] = linear(c);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 also keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double distance(Rgb a, Rgb b) {
    const auto p = lab(a);
    const auto q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

// Length and digits are checked before strtoul, which would otherwise accept signs and spaces.
// "#ff8000" becomes 0xff8000, and the narrowing casts keep one byte per shift: 255, 128, 0. On
// failure out is left untouched.
bool parseHex(const std::string& text, Rgb& out) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (digits.size() != 6 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    const unsigned long v = std::strtoul(digits.c_str(), nullptr, 16);
    out = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return true;
}

}  // namespace cv
