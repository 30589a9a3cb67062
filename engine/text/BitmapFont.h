#pragma once
// A loaded bitmap font: the descriptor's metrics plus its page textures, which the font pins
// for as long as it lives.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFontData.h"

namespace eng {

class BitmapFont : public Ref {
public:
    // Reads a BMFont text descriptor through the file search paths; its pages are looked up
    // next to it. nullptr (and one log line naming the file) when the descriptor is missing or
    // unusable or a page image is missing.
    static BitmapFont* create(const std::string& fntFile);
    // A font from metrics and textures already in memory, one texture per page.
    static BitmapFont* create(BitmapFontData data, const std::vector<Texture*>& pages);

    bool init(const std::string& fntFile);
    bool init(BitmapFontData data, const std::vector<Texture*>& pages);

    const BitmapFontData& data() const { return *m_data; }
    float lineHeight() const { return m_data->lineHeight(); }
    // The texture of a page id, nullptr if there is no such page.
    Texture* page(int id) const;

private:
    std::optional<BitmapFontData> m_data;
    std::vector<RefPtr<Texture>> m_pages;
};

}  // namespace eng
