/*
 * Makes sprites and nine-slice frames from the atlas data and switches their textures to
 * nearest-neighbour filtering. A failed load passes through as nullptr, which callers have to
 * check.
 */
#include "game/ui/QBUiArt.h"

eng::Sprite* QBUiArt::sprite(const Region& region) {
    eng::Sprite* s = eng::Sprite::create(region.file, region.rect);
    makeCrisp(s);
    return s;
}

eng::Sprite* QBUiArt::sprite(const char* file) {
    eng::Sprite* s = eng::Sprite::create(file);
    makeCrisp(s);
    return s;
}

eng::NineSliceSprite* QBUiArt::frame(const Frame& frame, eng::Size size) {
    eng::NineSliceSprite* f = eng::NineSliceSprite::create(frame.file, frame.rect, frame.centre);
    if (f) {
        if (eng::Texture* t = f->texture()) {
            t->setAliasTexParameters();
        }
        f->setPreferredSize(size);
    }
    return f;
}

void QBUiArt::makeCrisp(eng::Sprite* sprite) {
    if (sprite && sprite->texture()) {
        // The filter belongs to the texture, so it affects everything else drawn from the same
        // texture object.
        sprite->texture()->setAliasTexParameters();
    }
}
