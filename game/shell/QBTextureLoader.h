#pragma once
// Loads every image the game draws into the texture cache once, at start-up, and keeps one
// reference to each so the cache never drops them: no scene stalls on the first use of an
// image. A missing file is simply not in the list afterwards (the cache logs it once); the scene
// that needs it will fail to make its sprite.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

class QBTextureLoader {
public:
    static QBTextureLoader* Inst();

    // The images in loading order, as names under the asset folder.
    static const std::vector<std::string>& preloadList();

    void PreloadAllTextures();
    void UnloadAllTextures();

    size_t loadedCount() const { return m_textures.size(); }

private:
    QBTextureLoader() = default;

    std::vector<eng::RefPtr<eng::Texture>> m_textures;
};
