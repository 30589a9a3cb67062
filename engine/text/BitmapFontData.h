#pragma once
// The metrics of a bitmap font as described by a BMFont text descriptor (.fnt): one line per
// record ("info", "common", "page", "chars", "char", "kernings", "kerning"), each a list of
// key=value pairs. Only what layout and drawing need is kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

struct Glyph {
    uint32_t id = 0;
    Rect rect;             // pixels on its page, origin top left
    float xOffset = 0.f;   // from the pen to the glyph's left edge
    float yOffset = 0.f;   // from the line's top down to the glyph's top edge
    float xAdvance = 0.f;  // pen movement after the glyph
    int page = 0;
};

class BitmapFontData {
public:
    // Nothing when the text is not a usable descriptor (no "common" line, no line height or no
    // page). Unknown records and keys are skipped.
    static std::optional<BitmapFontData> parse(std::string_view text);

    float lineHeight() const { return m_lineHeight; }
    // Distance from the line's top to the baseline.
    float base() const { return m_base; }
    // Page image file names, by page id, as written in the descriptor.
    const std::vector<std::string>& pageFiles() const { return m_pages; }
    const Glyph* glyph(uint32_t id) const;
    float kerning(uint32_t first, uint32_t second) const;
    size_t glyphCount() const { return m_glyphs.size(); }

private:
    float m_lineHeight = 0.f;
    float m_base = 0.f;
    std::vector<std::string> m_pages;
    std::unordered_map<uint32_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_kernings;
};

}  // namespace eng
