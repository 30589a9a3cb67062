/*
 * Shows one texture rectangle as a single quad. The factories lead to the init overloads, and
 * those that supply a picture end in the texture and rectangle one, which takes the anchor from
 * the plain init and the content size from setTextureRect. Later changes of texture, rectangle or
 * frame only update members, which draw reads afresh each time.
 */
#include "engine/render/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"

namespace eng {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return makeAutoreleased<Sprite>(file);
}

Sprite* Sprite::create(const std::string& file, Rect rectInPixels) {
    return makeAutoreleased<Sprite>(file, rectInPixels);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    // The texture must be checked here because its size is read before init gets a chance to
    // reject null.
    return texture ? createWithTexture(texture, Rect(Vec2(), texture->pixelSize())) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rectInPixels) {
    return makeAutoreleased<Sprite>(texture, rectInPixels);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeAutoreleased<Sprite>(frame);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

bool Sprite::init(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && init(texture, Rect(Vec2(), texture->pixelSize()));
}

bool Sprite::init(const std::string& file, Rect rectInPixels) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && init(texture, rectInPixels);
}

bool Sprite::init(Texture* texture, Rect rectInPixels) {
    // Runs the plain init first so that the node is set up before its content size is assigned.
    if (!texture || !init()) {
        return false;
    }
    m_texture = texture;
    setTextureRect(rectInPixels);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    return frame && init(frame->texture(), frame->rect());
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    // Only a rectangle of zero size is replaced. A sprite showing a 16 x 16 region keeps that
    // region when the texture is swapped, and a null texture leaves the rectangle for the next
    // one.
    if (texture && m_rect.size == Size()) {
        setTextureRect(Rect(Vec2(), texture->pixelSize()));
    }
}

void Sprite::setTextureRect(Rect rectInPixels) {
    m_rect = rectInPixels;
    setContentSize(rectInPixels.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    m_texture = frame->texture();
    setTextureRect(frame->rect());
}

SpriteFrame* Sprite::spriteFrame() const {
    return SpriteFrame::create(m_texture.get(), m_rect);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and rectangle rather than frame pointers, so two separate frames of the
    // same region both match.
    return frame && frame->sameAs(m_texture.get(), m_rect);
}

void Sprite::draw(DrawList& list, const Affine& world, Color4B displayed) {
    // Covers a sprite that has no picture yet and one whose texture was set to null.
    if (!m_texture || m_rect.size.width <= 0.f || m_rect.size.height <= 0.f) {
        return;
    }
    // The quad starts at the node's origin and takes its size from the rectangle, not the content
    // size; flipping alters only the texture coordinates.
    addTexturedQuad(list, m_texture.get(), m_blend, world, Rect(Vec2(), m_rect.size),
                    uvForPixels(m_rect, m_texture->pixelSize(), m_flipX, m_flipY), displayed);
}

}  // namespace eng
