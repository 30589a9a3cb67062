/*
 * Maps names to textures so that an image file is read and decoded only once while its entry
 * lasts. addImage turns the name into a key with keyFor, returns the entry found there, and
 * otherwise reads, decodes and stores. Lookup and removal go through the same keyFor, which lets
 * them take the short name that was given to addImage.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFileLog.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& name) const {
    // A name that is already a key wins over the file search, so a texture added in memory is
    // found under its own name even when a file shares it.
    if (m_textures.count(name)) {
        return name;
    }
    const std::string full = FileUtils::instance().fullPathForFilename(name);
    return full.empty() ? name : full;
}

Texture* TextureCache::addImage(const std::string& name) {
    const std::string key = keyFor(name);
    if (auto it = m_textures.find(key); it != m_textures.end()) {
        return it->second.get();
    }
    const auto bytes = FileUtils::instance().readFile(name);
    // A failure stores nothing, so the next call for the same name tries the file again.
    if (!bytes) {
        MissingFileLog::instance().report(name, "image not found");
        return nullptr;
    }
    std::optional<Image> image = Image::decode(*bytes);
    if (!image) {
        MissingFileLog::instance().report(name, "image cannot be decoded");
        return nullptr;
    }
    Texture* texture = Texture::create(std::move(*image));
    m_textures.emplace(key, texture);
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture) {
        m_textures[key] = texture;
    }
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    const auto it = m_textures.find(keyFor(name));
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the cache's own reference. A texture still waiting in the autorelease
    // pool counts as used until the pool drains.
    std::erase_if(m_textures,
                  [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    m_textures.erase(keyFor(name));
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace eng
