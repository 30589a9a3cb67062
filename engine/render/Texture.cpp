#include "engine/render/Texture.h"

#include "engine/platform/Backend.h"
#include "engine/platform/Platform.h"

namespace eng {

Texture* Texture::create(Image image) {
    return makeAutoreleased<Texture>(std::move(image));
}

Texture* Texture::create(int width, int height, std::vector<uint8_t> rgba) {
    std::optional<Image> image = Image::fromPixels(width, height, std::move(rgba));
    return image ? create(std::move(*image)) : nullptr;
}

bool Texture::init(Image image) {
    m_image.emplace(std::move(image));
    return true;
}

TextureId Texture::textureId() {
    const unsigned generation = Platform::generation();
    if (m_uploadedGeneration != generation) {
        // One attempt per backend: a backend that cannot take the texture is not asked every
        // frame. Ids from an earlier backend died with it.
        m_uploadedGeneration = generation;
        Backend* backend = Platform::backend();
        m_id = backend ? backend->createTexture(m_image->width(), m_image->height(),
                                                m_image->pixels().data())
                       : 0;
    }
    return m_id;
}

Texture::~Texture() {
    if (m_id != 0 && m_uploadedGeneration == Platform::generation()) {
        if (Backend* backend = Platform::backend()) {
            backend->destroyTexture(m_id);
        }
    }
}

}  // namespace eng
