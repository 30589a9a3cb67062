#pragma once
// The game's one palette: every pixel of every generated image is one of these 32 colours
// (or fully transparent). Names describe the colour, not a use, so art code reads naturally.

#include <array>
#include <cstdint>

namespace ag {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    bool opaque() const { return a != 0; }
};

enum class P : uint8_t {
    Rust,
    Clay,
    Cream,
    Tan,
    Brown,
    DarkBrown,
    Umber,
    Crimson,
    Red,
    Orange,
    Amber,
    Yellow,
    Green,
    Forest,
    Pine,
    DeepTeal,
    Blue,
    Sky,
    Cyan,
    White,
    Silver,
    Grey,
    Steel,
    Slate,
    Navy,
    Night,
    Hot,
    Plum,
    Magenta,
    Pink,
    Peach,
    Sand,
};

inline constexpr std::array<uint32_t, 32> kPaletteHex = {
    0xbe4a2f, 0xd77643, 0xead4aa, 0xe4a672, 0xb86f50, 0x733e39, 0x3e2731, 0xa22633,
    0xe43b44, 0xf77622, 0xfeae34, 0xfee761, 0x63c74d, 0x3e8948, 0x265c42, 0x193c3e,
    0x124e89, 0x0099db, 0x2ce8f5, 0xffffff, 0xc0cbdc, 0x8b9bb4, 0x5a6988, 0x3a4466,
    0x262b44, 0x181425, 0xff0044, 0x68386c, 0xb55088, 0xf6757a, 0xe8b796, 0xc28569,
};

constexpr Rgba col(P p) {
    uint32_t v = kPaletteHex[static_cast<int>(p)];
    return Rgba{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
}

inline constexpr Rgba kClear{0, 0, 0, 0};

// Three-step ramps (light, base, dark) used to shade shapes lit from the top left.
struct Ramp {
    P light, base, dark;
};

namespace ramp {
inline constexpr Ramp Red{P::Pink, P::Red, P::Crimson};
inline constexpr Ramp Crimson{P::Red, P::Crimson, P::Umber};
inline constexpr Ramp Orange{P::Amber, P::Orange, P::Rust};
inline constexpr Ramp Rust{P::Clay, P::Rust, P::DarkBrown};
inline constexpr Ramp Plum{P::Magenta, P::Plum, P::Umber};
inline constexpr Ramp Magenta{P::Pink, P::Magenta, P::Plum};
inline constexpr Ramp Brown{P::Tan, P::Brown, P::DarkBrown};
inline constexpr Ramp Metal{P::Silver, P::Grey, P::Steel};
inline constexpr Ramp DarkMetal{P::Grey, P::Steel, P::Slate};
inline constexpr Ramp Hull{P::Steel, P::Slate, P::Navy};
inline constexpr Ramp Cyan{P::White, P::Cyan, P::Sky};
inline constexpr Ramp Blue{P::Sky, P::Blue, P::Navy};
inline constexpr Ramp Green{P::Green, P::Forest, P::Pine};
inline constexpr Ramp Yellow{P::White, P::Yellow, P::Amber};
inline constexpr Ramp Gold{P::Yellow, P::Amber, P::Orange};
inline constexpr Ramp Sand{P::Cream, P::Tan, P::Sand};
inline constexpr Ramp Night{P::Slate, P::Navy, P::Night};
}  // namespace ramp

}  // namespace ag
