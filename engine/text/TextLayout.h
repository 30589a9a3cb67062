#pragma once
// Lays a text out in a bitmap font: explicit line breaks ("\n"), greedy word wrapping at a
// width, and per-line alignment. Pure: no nodes, no textures, so it can be checked in
// isolation and shared by anything that needs text metrics.

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/BitmapFontData.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

struct GlyphQuad {
    Rect dest;    // points, in the block's space: origin at its bottom left
    Rect source;  // pixels on the glyph's page, origin top left
    int page = 0;
};

struct TextBlock {
    std::vector<GlyphQuad> glyphs;
    std::vector<float> lineWidths;  // each line's width without its trailing spaces
    Size size;                      // width: the wrap width if set, else the widest line
};

class TextLayout {
public:
    // `width` 0 means no wrapping. A word longer than the width is broken between letters.
    // Characters the font lacks are skipped. Alignment offsets are whole points so glyphs stay
    // on the pixel grid.
    static TextBlock layout(const BitmapFontData& font, std::string_view utf8, float width,
                            TextAlignment alignment);
};

}  // namespace eng
