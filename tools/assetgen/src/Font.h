#pragma once
// The game's 8-pixel bitmap font: 95 glyphs (ASCII 32..126) designed here as 7x8 bit rows on
// an 8-pixel advance. The same glyphs write the font page and letter the art.

#include <string>
#include <string_view>

#include "Canvas.h"

namespace ag {

struct FontMetrics {
    static constexpr int kCell = 8;        // glyph box and advance
    static constexpr int kLineHeight = 9;  // caps sit one pixel down, centred in the line
    static constexpr int kBase = 8;
    static constexpr int kYOffset = 1;
    static constexpr int kFirst = 32, kLast = 126;
};

// True where the glyph for c has ink; row 0 is the cap line, row 7 the descender row.
bool glyphPixel(char c, int x, int y);

// Width in pixels of a one-line text at the given scale (no trailing spacing column).
int textWidth(std::string_view text, int scale = 1);
int textHeight(std::string_view text, int scale = 1);  // lines x line height

enum class Align { Left, Centre, Right };

struct TextStyle {
    P ink = P::White;
    int scale = 1;
    bool shadow = false;  // one scaled pixel down-right in `shade`
    bool outline = false;
    P shade = P::Night;
    Align align = Align::Left;
};

// Draws text (lines split on '\n') with its top-left at (x, y); with Centre or Right alignment
// x is the centre or the right edge of each line.
void drawText(Canvas& c, int x, int y, std::string_view text, const TextStyle& style);

// The font page (white glyphs on clear) and its BMFont text descriptor naming `pageFile`.
Canvas fontPage();
std::string fontDescriptor(const std::string& pageFile);

}  // namespace ag
