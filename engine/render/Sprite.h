#pragma once
// A node that shows a rectangle of a texture. One texel is one point at scale 1, so the
// content size is the rectangle's size in pixels; the anchor point defaults to the centre.
//
// Factories return nullptr when the image is missing (the texture cache logs it once): callers
// decide whether to go on without the sprite.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    // A sprite with nothing to show yet (draws nothing until it gets a texture or frame).
    static Sprite* create();
    // The whole image of a file.
    static Sprite* create(const std::string& file);
    // A rectangle of an image file, in pixels with the origin at the top left.
    static Sprite* create(const std::string& file, Rect rectInPixels);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rectInPixels);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool init(const std::string& file);
    bool init(const std::string& file, Rect rectInPixels);
    bool init(Texture* texture, Rect rectInPixels);
    bool init(SpriteFrame* frame);

    Texture* texture() const { return m_texture.get(); }
    // Keeps the rectangle, or takes the whole texture when there was none.
    void setTexture(Texture* texture);
    Rect textureRect() const { return m_rect; }
    // Also sets the content size to the rectangle's size.
    void setTextureRect(Rect rectInPixels);

    void setSpriteFrame(SpriteFrame* frame);
    // What the sprite shows now, as a new frame (autoreleased); nullptr without a texture.
    SpriteFrame* spriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // Mirroring of the picture only; the node's transform and children are unaffected.
    void setFlippedX(bool flipped) { m_flipX = flipped; }
    void setFlippedY(bool flipped) { m_flipY = flipped; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode blendMode() const { return m_blend; }
    void setBlendAdditive(bool additive) {
        m_blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    }

    void draw(DrawList& list, const Affine& world, Color4B displayed) override;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::Alpha;
};

}  // namespace eng
