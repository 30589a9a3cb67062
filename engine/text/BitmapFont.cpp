/*
 * Turns a descriptor into a font: its text is read and parsed, each page image is fetched through
 * the texture cache, and both go to the in-memory init, where the two create paths meet. Metrics
 * are stored only there and as the last step, so data() and lineHeight(), which dereference them,
 * need an init that returned true.
 */
#include "engine/text/BitmapFont.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFileLog.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Page files are named relative to the descriptor's folder.
std::string siblingPath(const std::string& file, const std::string& sibling) {
    // With "fonts/a.fnt" and "a.png" this gives "fonts/a.png"; a descriptor path without a slash
    // leaves the page name unchanged.
    const size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? sibling : file.substr(0, slash + 1) + sibling;
}

}  // namespace

BitmapFont* BitmapFont::create(const std::string& fntFile) {
    return makeAutoreleased<BitmapFont>(fntFile);
}

BitmapFont* BitmapFont::create(BitmapFontData data, const std::vector<Texture*>& pages) {
    return makeAutoreleased<BitmapFont>(std::move(data), pages);
}

bool BitmapFont::init(const std::string& fntFile) {
    const auto text = FileUtils::instance().readText(fntFile);
    if (!text) {
        MissingFileLog::instance().report(fntFile, "font not found");
        return false;
    }
    std::optional<BitmapFontData> data = BitmapFontData::parse(*text);
    if (!data) {
        MissingFileLog::instance().report(fntFile, "font descriptor cannot be read");
        return false;
    }
    std::vector<Texture*> pages;
    for (const std::string& pageFile : data->pageFiles()) {
        Texture* page = TextureCache::instance().addImage(siblingPath(fntFile, pageFile));
        if (!page) {
            MissingFileLog::instance().report(fntFile, "font page image missing for");
            return false;
        }
        pages.push_back(page);
    }
    return init(std::move(*data), pages);
}

bool BitmapFont::init(BitmapFontData data, const std::vector<Texture*>& pages) {
    // A texture's index is its page id. Parsing has checked glyph pages against pageFiles(), so
    // equal counts let each parsed glyph find its texture.
    if (pages.size() != data.pageFiles().size()) {
        return false;
    }
    for (Texture* page : pages) {
        if (!page) {
            return false;
        }
        m_pages.emplace_back(page);
    }
    m_data.emplace(std::move(data));
    return true;
}

Texture* BitmapFont::page(int id) const {
    return id >= 0 && static_cast<size_t>(id) < m_pages.size() ? m_pages[static_cast<size_t>(id)]
                                                               : nullptr;
}

}  // namespace eng
