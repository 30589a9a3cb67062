/*
 * Cuts strip textures into equal frames and builds sprites and animations from them. All go
 * through frame(), which takes a third of the width at full height: a strip 96 pixels wide has
 * frames at x 0, 32 and 64.
 */
#include "game/battle/QBFrameStrip.h"

#include <string>

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

eng::Rect QBFrameStrip::frame(const eng::Texture* texture, int index) {
    const float w = texture->pixelSize().width / kFrames;
    return {w * static_cast<float>(index), 0.f, w, texture->pixelSize().height};
}

eng::Sprite* QBFrameStrip::restSprite(const char* file) {
    eng::Sprite* sprite = file && *file ? eng::Sprite::create(std::string(file)) : nullptr;
    if (!sprite) {
        return eng::Sprite::create();
    }
    // Without blending between pixels, the edge of the neighbouring frame does not bleed into the
    // one shown.
    sprite->texture()->setAliasTexParameters();
    sprite->setTextureRect(frame(sprite->texture(), 0));
    return sprite;
}

eng::Animation* QBFrameStrip::shotAnimation(eng::Texture* texture, float frameTime) {
    if (!texture) {
        return nullptr;
    }
    return eng::Animation::create({eng::SpriteFrame::create(texture, frame(texture, 1)),
                                   eng::SpriteFrame::create(texture, frame(texture, 2)),
                                   eng::SpriteFrame::create(texture, frame(texture, 0))},
                                  frameTime);
}
