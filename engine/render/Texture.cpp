#include "engine/render/Texture.h"

#include "engine/platform/Backend.h"

namespace eng {

namespace {

struct Upload {
    Backend* backend = nullptr;
    // Bumped whenever the backend changes, so ids from an earlier backend are never reused.
    uint32_t generation = 1;
};

Upload& upload() {
    static Upload state;
    return state;
}

}  // namespace

void Texture::setBackend(Backend* backend) {
    Upload& state = upload();
    if (state.backend != backend) {
        state.backend = backend;
        ++state.generation;
    }
}

Backend* Texture::backend() {
    return upload().backend;
}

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
    const Upload& state = upload();
    if (m_uploadedGeneration != state.generation) {
        // One attempt per backend: a backend that cannot take the texture is not asked every
        // frame.
        m_uploadedGeneration = state.generation;
        m_id = state.backend ? state.backend->createTexture(m_image->width(), m_image->height(),
                                                            m_image->pixels().data())
                             : 0;
    }
    return m_id;
}

Texture::~Texture() {
    const Upload& state = upload();
    if (m_id != 0 && m_uploadedGeneration == state.generation && state.backend) {
        state.backend->destroyTexture(m_id);
    }
}

}  // namespace eng
