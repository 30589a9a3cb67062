/*
 * Cuts sprites and stretchable frames out of image files and switches their textures to unsmoothed
 * filtering.
 */
#include "game/ui/QBUiArt.h"

#include "engine/render/TextureCache.h"
#include "game/catalog/QBEnemyCatalog.h"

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

eng::Sprite* QBUiArt::shipPicture(int type) {
    constexpr float kLooksPerSheet = 3.f;
    const QBEnemyRecord* record = QBEnemyCatalog::record(type);
    const eng::Texture* sheet =
        record ? eng::TextureCache::instance().addImage(record->spriteFile) : nullptr;
    // An unknown type and a sheet that fails to load both end here, so the record is known to be
    // non-null below.
    if (!sheet) {
        return nullptr;
    }
    const eng::Size pixels = sheet->pixelSize();
    // A third of the height from the top is the first look: a 24 x 72 sheet gives 24 x 24.
    return sprite(
        Region{record->spriteFile, {0.f, 0.f, pixels.width, pixels.height / kLooksPerSheet}});
}

eng::NineSliceSprite* QBUiArt::frame(const Frame& frame, eng::Size size) {
    eng::NineSliceSprite* f = eng::NineSliceSprite::create(frame.file, frame.rect, frame.centre);
    if (f) {
        // The filter belongs to the texture, not the sprite, so whatever else draws from the same
        // texture gets it too.
        if (eng::Texture* t = f->texture()) {
            t->setAliasTexParameters();
        }
        f->setPreferredSize(size);
    }
    return f;
}

void QBUiArt::makeCrisp(eng::Sprite* sprite) {
    if (sprite && sprite->texture()) {
        sprite->texture()->setAliasTexParameters();
    }
}
