/*
 * Pairs a texture with a pixel rectangle; the file overloads get the texture from the cache and
 * then share the texture overload.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels) {
    return makeAutoreleased<SpriteFrame>(texture, rectInPixels);
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    // The size is needed for the rectangle, so a missing image has to be caught before create.
    return texture ? create(texture, Rect(Vec2(), texture->pixelSize())) : nullptr;
}

SpriteFrame* SpriteFrame::create(const std::string& file, Rect rectInPixels) {
    // A null texture can pass straight through here, as init refuses it.
    return create(TextureCache::instance().addImage(file), rectInPixels);
}

bool SpriteFrame::init(Texture* texture, Rect rectInPixels) {
    if (!texture) {
        return false;
    }
    m_texture = texture;
    m_rect = rectInPixels;
    return true;
}

}  // namespace eng
