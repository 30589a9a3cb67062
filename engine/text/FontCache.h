#pragma once
// Loads each bitmap font once; labels share the loaded font.

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/text/BitmapFont.h"

namespace eng {

class FontCache {
public:
    static FontCache& instance();

    // The font of a descriptor file, loading it on first use; nullptr if it cannot be loaded
    // (logged once). A failure is not remembered, so a font added later can still load.
    BitmapFont* font(const std::string& fntFile);
    // Registers a font made in memory under a name of its own.
    void addFont(const std::string& name, BitmapFont* font);
    void clear() { m_fonts.clear(); }

private:
    std::unordered_map<std::string, RefPtr<BitmapFont>> m_fonts;
};

}  // namespace eng
