/*
 * Draws a texture rectangle as up to nine quads whose middle bands absorb the change in size. init
 * fixes the texture, source rectangle and insets; after that only the content size varies. On each
 * draw, pieces cuts both axes with splitAxis and pairs every destination cell with its source
 * cell, so a new preferred size takes effect at the next draw with nothing cached to refresh.
 */
#include "engine/render/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"

namespace eng {

namespace {

// One axis of the grid: source cut points and destination lengths of the three bands.
struct Bands {
    std::array<float, 3> source{};  // lengths in pixels
    std::array<float, 3> dest{};    // lengths in points
};

// Cuts one axis into cap, middle, cap. Clamping keeps the three source lengths non-negative and
// adding up to sourceLength, even when the insets reach outside the rectangle. With source 30,
// capStart 10 and capLength 10 the source bands are 10, 10, 10; a destLength of 50 then gives 10,
// 30, 10, while a destLength of 10 scales the caps by 0.5 and gives 5, 0, 5.
Bands splitAxis(float sourceLength, float capStart, float capLength, float destLength) {
    const float first = std::clamp(capStart, 0.f, sourceLength);
    const float middle = std::clamp(capLength, 0.f, sourceLength - first);
    const float last = sourceLength - first - middle;
    Bands bands;
    bands.source = {first, middle, last};
    const float caps = first + last;
    destLength = std::max(destLength, 0.f);
    if (caps > destLength) {
        const float k = caps > 0.f ? destLength / caps : 0.f;
        bands.dest = {first * k, 0.f, last * k};
    } else {
        bands.dest = {first, destLength - caps, last};
    }
    return bands;
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file, Rect rectInPixels,
                                         Rect capInsets) {
    return makeAutoreleased<NineSliceSprite>(file, rectInPixels, capInsets);
}

NineSliceSprite* NineSliceSprite::createWithTexture(Texture* texture, Rect rectInPixels,
                                                    Rect capInsets) {
    return makeAutoreleased<NineSliceSprite>(texture, rectInPixels, capInsets);
}

bool NineSliceSprite::init(const std::string& file, Rect rectInPixels, Rect capInsets) {
    return init(TextureCache::instance().addImage(file), rectInPixels, capInsets);
}

bool NineSliceSprite::init(Texture* texture, Rect rectInPixels, Rect capInsets) {
    if (!texture || !Node::init()) {
        return false;
    }
    m_texture = texture;
    m_rect = rectInPixels;
    // The default thirds apply only when both inset dimensions are empty; insets with a single
    // empty dimension are kept as given.
    if (capInsets.size.width <= 0.f && capInsets.size.height <= 0.f) {
        const Size third(rectInPixels.size.width / 3.f, rectInPixels.size.height / 3.f);
        capInsets = Rect(Vec2(third.width, third.height), third);
    }
    m_capInsets = capInsets;
    setAnchorPoint({0.5f, 0.5f});
    // Starts at the unstretched size, one point per source pixel, until setPreferredSize changes
    // it.
    setContentSize(rectInPixels.size);
    return true;
}

std::vector<NineSliceSprite::Piece> NineSliceSprite::pieces() const {
    const Size size = contentSize();
    const Bands cols =
        splitAxis(m_rect.size.width, m_capInsets.minX(), m_capInsets.size.width, size.width);
    // Source rows run top to bottom; destination rows are laid out bottom up.
    const Bands rows =
        splitAxis(m_rect.size.height, m_capInsets.minY(), m_capInsets.size.height, size.height);
    std::vector<Piece> out;
    float destY = 0.f;
    // Row 2 is the bottom of the source, so it goes first, at destY 0. Its source offset is the
    // sum of the rows above it: with source rows of 10, 10, 10 it starts 20 pixels below the top
    // of the rectangle.
    for (int row = 2; row >= 0; --row) {
        float sourceY = m_rect.minY();
        for (int r = 0; r < row; ++r) {
            sourceY += rows.source[static_cast<size_t>(r)];
        }
        const auto ri = static_cast<size_t>(row);
        float destX = 0.f;
        float sourceX = m_rect.minX();
        for (size_t col = 0; col < 3; ++col) {
            const Rect dest(destX, destY, cols.dest[col], rows.dest[ri]);
            const Rect source(sourceX, sourceY, cols.source[col], rows.source[ri]);
            // Empty cells produce no quad, such as the middle bands once the caps have been
            // shrunk.
            if (dest.size.width > 0.f && dest.size.height > 0.f && source.size.width > 0.f &&
                source.size.height > 0.f) {
                out.push_back({dest, source});
            }
            destX += cols.dest[col];
            sourceX += cols.source[col];
        }
        destY += rows.dest[ri];
    }
    return out;
}

void NineSliceSprite::draw(DrawList& list, const Affine& world, Color4B displayed) {
    // No null check is needed here, since init fails without a texture.
    const Size textureSize = m_texture->pixelSize();
    for (const Piece& piece : pieces()) {
        addTexturedQuad(list, m_texture.get(), BlendMode::Alpha, world, piece.dest,
                        uvForPixels(piece.source, textureSize), displayed);
    }
}

}  // namespace eng
