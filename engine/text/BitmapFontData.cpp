/*
 * Parses a font descriptor line by line into page names, glyphs and kerning pairs, which layout
 * code then looks up by id. Each line becomes a Record of text slices, and its tag decides which
 * table it fills. Lines may come in any order, so checks that span records, such as page gaps and
 * glyphs on unknown pages, wait until the whole text has been read.
 */
#include "engine/text/BitmapFontData.h"

#include <charconv>

namespace eng {

namespace {

// One record of the descriptor: its tag and its key=value pairs in order.
struct Record {
    // These views point into the text given to parse(), so a record must not outlive it; whatever
    // the font keeps is copied out.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> fields;

    std::optional<std::string_view> value(std::string_view key) const {
        // When a key is repeated on a line, the first one wins.
        for (const auto& [k, v] : fields) {
            if (k == key) {
                return v;
            }
        }
        return std::nullopt;
    }

    // A missing or malformed number reads as `fallback`.
    int number(std::string_view key, int fallback = 0) const {
        const auto v = value(key);
        if (!v) {
            return fallback;
        }
        int out = fallback;
        // Only the leading digits need to parse: "12px" reads as 12. An empty value, a leading '+'
        // or a number too large for int gives the fallback.
        const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
        return ec == std::errc() ? out : fallback;
    }
};

bool isSpace(char c) {
    // Counting '\r' as a space keeps it out of the last value on lines that end in CRLF.
    return c == ' ' || c == '\t' || c == '\r';
}

// For example, page id=0 file="a b.png" yields the tag page and the fields id with 0 and file with
// a b.png.
Record parseRecord(std::string_view line) {
    Record record;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && isSpace(line[i])) {
            ++i;
        }
    };
    skipSpaces();
    const size_t tagStart = i;
    while (i < line.size() && !isSpace(line[i])) {
        ++i;
    }
    record.tag = line.substr(tagStart, i - tagStart);
    // Each pass consumes at least one character, a key character or the '=', so malformed input
    // cannot stall the loop. A word without '=' becomes a key with an empty value.
    while (true) {
        skipSpaces();
        if (i >= line.size()) {
            break;
        }
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && !isSpace(line[i])) {
            ++i;
        }
        const std::string_view key = line.substr(keyStart, i - keyStart);
        std::string_view value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                // Quoted values (face names, page files) may hold spaces.
                const size_t valueStart = ++i;
                while (i < line.size() && line[i] != '"') {
                    ++i;
                }
                value = line.substr(valueStart, i - valueStart);
                // An unclosed quote takes the rest of the line as its value, leaving no closing
                // quote to step over.
                if (i < line.size()) {
                    ++i;
                }
            } else {
                const size_t valueStart = i;
                while (i < line.size() && !isSpace(line[i])) {
                    ++i;
                }
                value = line.substr(valueStart, i - valueStart);
            }
        }
        record.fields.emplace_back(key, value);
    }
    return record;
}

uint64_t kerningKey(uint32_t first, uint32_t second) {
    // The first id fills the high 32 bits, so the pairs (65, 66) and (66, 65) get different keys.
    // Widening must come before the shift, since shifting a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(first) << 32) | second;
}

float nonNegative(int v) {
    return v < 0 ? 0.f : static_cast<float>(v);
}

}  // namespace

std::optional<BitmapFontData> BitmapFontData::parse(std::string_view text) {
    BitmapFontData font;
    bool haveCommon = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const Record record = parseRecord(text.substr(start, end - start));
        // On a last line without a newline, end is text.size(), so start passes it and the loop
        // ends.
        start = end + 1;

        if (record.tag == "common") {
            haveCommon = true;
            font.m_lineHeight = nonNegative(record.number("lineHeight"));
            font.m_base = nonNegative(record.number("base"));
        } else if (record.tag == "page") {
            const int id = record.number("id", -1);
            const auto file = record.value("file");
            // Page ids index a small table; anything absurd is a broken descriptor line.
            if (id >= 0 && id < 256 && file && !file->empty()) {
                // Pages may be listed in any order, so the table grows to fit the id. Ids 0 and 2
                // alone give three slots with slot 1 empty, which the gap check below rejects.
                if (font.m_pages.size() <= static_cast<size_t>(id)) {
                    font.m_pages.resize(static_cast<size_t>(id) + 1);
                }
                font.m_pages[static_cast<size_t>(id)] = std::string(*file);
            }
        } else if (record.tag == "char") {
            const int id = record.number("id", -1);
            if (id < 0) {
                continue;
            }
            Glyph g;
            g.id = static_cast<uint32_t>(id);
            g.rect =
                Rect(nonNegative(record.number("x")), nonNegative(record.number("y")),
                     nonNegative(record.number("width")), nonNegative(record.number("height")));
            // Offsets and advance keep their sign, unlike the rectangle, because a glyph may reach
            // back over the previous one.
            g.xOffset = static_cast<float>(record.number("xoffset"));
            g.yOffset = static_cast<float>(record.number("yoffset"));
            g.xAdvance = static_cast<float>(record.number("xadvance"));
            g.page = record.number("page");
            // A repeated glyph id replaces the earlier glyph.
            font.m_glyphs[g.id] = g;
        } else if (record.tag == "kerning") {
            const int first = record.number("first", -1);
            const int second = record.number("second", -1);
            if (first >= 0 && second >= 0) {
                font.m_kernings[kerningKey(static_cast<uint32_t>(first),
                                           static_cast<uint32_t>(second))] =
                    static_cast<float>(record.number("amount"));
            }
        }
    }
    if (!haveCommon || font.m_lineHeight <= 0.f || font.m_pages.empty()) {
        return std::nullopt;
    }
    for (const std::string& page : font.m_pages) {
        if (page.empty()) {
            return std::nullopt;  // a gap in the page ids: some glyphs would have no image
        }
    }
    // Glyphs on pages that do not exist are dropped rather than drawn from the wrong image.
    std::erase_if(font.m_glyphs, [&](const auto& entry) {
        return entry.second.page < 0 ||
               static_cast<size_t>(entry.second.page) >= font.m_pages.size();
    });
    return font;
}

// The pointer leads into this object's own map, so it must not outlive the font data.
const Glyph* BitmapFontData::glyph(uint32_t id) const {
    const auto it = m_glyphs.find(id);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float BitmapFontData::kerning(uint32_t first, uint32_t second) const {
    const auto it = m_kernings.find(kerningKey(first, second));
    // Pairs the descriptor does not list need no adjustment.
    return it == m_kernings.end() ? 0.f : it->second;
}

}  // namespace eng
