// Any bytes as a font descriptor: parsed or refused, and a parsed font answers its queries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/BitmapFontData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto font =
        eng::BitmapFontData::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!font) {
        return 0;
    }
    if (font->lineHeight() <= 0.f || font->pageFiles().empty()) {
        std::abort();
    }
    for (uint32_t id : {0u, 32u, 65u, 0xFFFFFFFFu}) {
        if (const eng::Glyph* g = font->glyph(id)) {
            (void)g->rect;
        }
        (void)font->kerning(id, 65u);
    }
    return 0;
}
