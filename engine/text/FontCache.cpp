/*
 * Looks a font up by the name as given, which finds registered fonts, then by its resolved path,
 * under which loaded files are stored.
 */
#include "engine/text/FontCache.h"

#include "engine/platform/FileUtils.h"

namespace eng {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

BitmapFont* FontCache::font(const std::string& fntFile) {
    if (auto it = m_fonts.find(fntFile); it != m_fonts.end()) {
        return it->second.get();
    }
    const std::string full = FileUtils::instance().fullPathForFilename(fntFile);
    // Different names that resolve to the same file share one font here.
    if (auto it = m_fonts.find(full); !full.empty() && it != m_fonts.end()) {
        return it->second.get();
    }
    BitmapFont* font = BitmapFont::create(fntFile);
    if (font) {
        m_fonts.emplace(full, font);
    }
    return font;
}

void FontCache::addFont(const std::string& name, BitmapFont* font) {
    if (font) {
        m_fonts[name] = font;
    }
}

}  // namespace eng
