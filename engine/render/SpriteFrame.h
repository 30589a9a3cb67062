#pragma once
// A picture to show on a sprite: a texture and a rectangle of it in pixels (origin top left).

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // nullptr without a texture.
    static SpriteFrame* create(Texture* texture, Rect rectInPixels);
    // The whole image of a file, loaded through the texture cache; nullptr if it is missing.
    static SpriteFrame* create(const std::string& file);
    // Part of an image file; nullptr if it is missing.
    static SpriteFrame* create(const std::string& file, Rect rectInPixels);

    bool init(Texture* texture, Rect rectInPixels);

    Texture* texture() const { return m_texture.get(); }
    Rect rect() const { return m_rect; }
    bool sameAs(Texture* texture, Rect rect) const {
        return m_texture.get() == texture && m_rect == rect;
    }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace eng
