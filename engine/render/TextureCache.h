#pragma once
// Loads each image file once and hands out the same Texture for every later request. The cache
// holds one reference; anyone else who keeps a texture (a sprite, a RefPtr) pins it, so
// removeUnusedTextures() drops only what nothing else uses.

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // `name` is resolved through the file search paths. nullptr when the file is missing or
    // is not an image (the first such failure for a name is logged); never throws.
    Texture* addImage(const std::string& name);
    // Puts a texture made in memory under a key of its own (e.g. generated art).
    void addTexture(const std::string& key, Texture* texture);
    // The cached texture for a name given to addImage or a key given to addTexture; nullptr
    // if it was never loaded.
    Texture* textureForKey(const std::string& name) const;

    void removeUnusedTextures();
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t textureCount() const { return m_textures.size(); }

private:
    // Key: the resolved full path for files, the key itself for textures added in memory.
    std::string keyFor(const std::string& name) const;

    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
};

}  // namespace eng
