#pragma once
// An image the renderer can draw. The pixels stay in memory so that the texture can be
// uploaded to whichever backend the Platform holder names, at the first draw that needs it:
// textures made before the backend exists (or with no backend at all, in tests and
// benchmarks) still know their size and still produce quads. When the backend changes, every
// texture uploads again to the new one.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace eng {

class Texture : public Ref {
public:
    static Texture* create(Image image);
    // RGBA8, rows top to bottom; nullptr when the buffer does not match the size.
    static Texture* create(int width, int height, std::vector<uint8_t> rgba);

    int pixelsWide() const { return m_image->width(); }
    int pixelsHigh() const { return m_image->height(); }
    Size pixelSize() const {
        return {static_cast<float>(pixelsWide()), static_cast<float>(pixelsHigh())};
    }
    const Image& image() const { return *m_image; }

    // The backend's handle, uploading first if needed; 0 with no backend or a failed upload.
    TextureId textureId();

    // Pixel art is always sampled nearest-neighbour; these keep the flag for callers that set
    // it explicitly. Linear filtering is recorded but backends may ignore it.
    void setAliasTexParameters() { m_antiAlias = false; }
    void setAntiAliasTexParameters() { m_antiAlias = true; }
    bool isAntiAliased() const { return m_antiAlias; }

    ~Texture() override;

private:
    template <typename T, typename... Args>
    friend T* makeAutoreleased(Args&&... args);
    Texture() = default;
    bool init(Image image);

    std::optional<Image> m_image;
    TextureId m_id = 0;
    // The Platform backend generation m_id belongs to; 0 means never uploaded.
    unsigned m_uploadedGeneration = 0;
    bool m_antiAlias = false;
};

}  // namespace eng
