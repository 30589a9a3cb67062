/*
 * Turns UTF-8 text into positioned glyph quads in stages: decode to code points, split into
 * paragraphs at line breaks, wrap each paragraph into lines, measure the lines, then place the
 * glyphs. Measuring has to finish before placing, since alignment needs the block's width and the
 * vertical positions need its full height. lineWidth and the placing loop in layout step the pen
 * by the same rules for kerning, advances and lacking glyphs; a change to one must be made in the
 * other, or wrapping and alignment stop matching what is drawn.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// Decodes UTF-8; malformed bytes become U+FFFD, which no pixel font has and so is skipped.
std::vector<uint32_t> decodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<uint8_t>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character.
        const int extra = c < 0x80           ? 0
                          : (c >> 5) == 0x6  ? 1
                          : (c >> 4) == 0xE  ? 2
                          : (c >> 3) == 0x1E ? 3
                                             : -1;
        // The last byte of the sequence sits at i + extra and must lie inside the text, so a
        // character cut off at the end is refused before it is read.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask keeps only the lead byte's payload bits. For C3 A9, extra is 1 and the
        // mask 0x1F: C3 gives 3, and 3 * 64 + 0x29 is 233, or U+00E9.
        uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh: C3 followed by 'A' gives U+FFFD and then 'A'.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

using Line = std::vector<uint32_t>;

// Measures a line as it will be drawn: advances and kerning, trailing spaces not counted.
float lineWidth(const BitmapFontData& font, const Line& line) {
    float pen = 0.f;
    float width = 0.f;
    uint32_t prev = 0;
    for (uint32_t cp : line) {
        const Glyph* g = font.glyph(cp);
        // A lacking glyph leaves prev alone, so kerning applies between the drawn neighbours on
        // either side of it.
        if (!g) {
            continue;
        }
        if (prev) {
            pen += font.kerning(prev, cp);
        }
        pen += g->xAdvance;
        // Spaces move the pen but not the width until a later glyph takes them in. With advances
        // of 6 and no kerning, "ab " measures 12 although the pen stands at 18.
        if (cp != ' ') {
            width = pen;
        }
        prev = cp;
    }
    return width;
}

void appendRun(Line& line, const Line& run) {
    line.insert(line.end(), run.begin(), run.end());
}

// Greedy wrapping of one paragraph (no '\n' inside) into lines no wider than `width`.
void wrapParagraph(const BitmapFontData& font, const Line& paragraph, float width,
                   std::vector<Line>& lines) {
    if (width <= 0.f) {
        lines.push_back(paragraph);
        return;
    }
    Line current;
    size_t i = 0;
    while (i < paragraph.size()) {
        // The next token: the spaces before a word, then the word.
        Line spaces;
        while (i < paragraph.size() && paragraph[i] == ' ') {
            spaces.push_back(paragraph[i++]);
        }
        Line word;
        while (i < paragraph.size() && paragraph[i] != ' ') {
            word.push_back(paragraph[i++]);
        }
        Line candidate = current;
        appendRun(candidate, spaces);
        appendRun(candidate, word);
        // An empty word means the paragraph ended in spaces; they join the line untested, since
        // lineWidth does not count them.
        if (word.empty() || lineWidth(font, candidate) <= width) {
            current = std::move(candidate);
            continue;
        }
        // The spaces before the word are dropped at the break. With advances of 6, no kerning and
        // a width of 30, "abc def" would need 42, so it becomes "abc" and "def".
        if (!current.empty()) {
            lines.push_back(std::move(current));
            current.clear();
        }
        // The word starts a fresh line; if even alone it is too wide, it is cut between
        // letters, keeping at least one letter per line so the loop always advances.
        for (uint32_t cp : word) {
            Line longer = current;
            longer.push_back(cp);
            // With the same numbers "abcdefg" is cut into "abcde", exactly 30 wide, and "fg". The
            // rest stays in current, so the next word may still join it.
            if (!current.empty() && lineWidth(font, longer) > width) {
                lines.push_back(std::move(current));
                current = Line{cp};
            } else {
                current = std::move(longer);
            }
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line: "a\n\nb" takes three lines.
    lines.push_back(std::move(current));
}

}  // namespace

TextBlock TextLayout::layout(const BitmapFontData& font, std::string_view utf8, float width,
                             TextAlignment alignment) {
    TextBlock block;
    if (utf8.empty()) {
        // Empty text has no lines and no height, but keeps the wrap width. A lone "\n" is not
        // empty and takes two lines.
        block.size = Size(std::max(width, 0.f), 0.f);
        return block;
    }

    std::vector<Line> lines;
    Line paragraph;
    for (uint32_t cp : decodeUtf8(utf8)) {
        if (cp == '\n') {
            wrapParagraph(font, paragraph, width, lines);
            paragraph.clear();
        } else if (cp != '\r') {
            paragraph.push_back(cp);
        }
    }
    // The text after the last '\n' has no break of its own to trigger wrapping.
    wrapParagraph(font, paragraph, width, lines);

    float widest = 0.f;
    for (const Line& line : lines) {
        block.lineWidths.push_back(lineWidth(font, line));
        widest = std::max(widest, block.lineWidths.back());
    }
    const float lineHeight = font.lineHeight();
    block.size = Size(width > 0.f ? width : widest, lineHeight * static_cast<float>(lines.size()));

    for (size_t n = 0; n < lines.size(); ++n) {
        // Can be negative when a single letter is wider than the wrap width.
        const float spare = block.size.width - block.lineWidths[n];
        // Rounded down to whole points: a spare of 15 centres the line at 7.
        float pen = alignment == TextAlignment::Left     ? 0.f
                    : alignment == TextAlignment::Center ? std::floor(spare * 0.5f)
                                                         : std::floor(spare);
        // y grows upwards, so the first line starts at the block's full height. With three lines
        // of height 10 the tops are 30, 20 and 10.
        const float top = block.size.height - lineHeight * static_cast<float>(n);
        uint32_t prev = 0;
        for (uint32_t cp : lines[n]) {
            const Glyph* g = font.glyph(cp);
            if (!g) {
                continue;
            }
            if (prev) {
                pen += font.kerning(prev, cp);
            }
            // A glyph with an empty rect adds no quad but still advances the pen below.
            if (g->rect.size.width > 0.f && g->rect.size.height > 0.f) {
                // yOffset runs down from the line's top, while a Rect starts at its bottom: top
                // 30, yOffset 2 and height 7 put the bottom at 21.
                const float glyphTop = top - g->yOffset;
                block.glyphs.push_back({Rect(pen + g->xOffset, glyphTop - g->rect.size.height,
                                             g->rect.size.width, g->rect.size.height),
                                        g->rect, g->page});
            }
            pen += g->xAdvance;
            prev = cp;
        }
    }
    return block;
}

}  // namespace eng
