#pragma once
// A sprite stretched by its middle: the cap insets split the source rectangle into a 3 x 3
// grid; corners keep their size, edges stretch along one axis and the centre along both, so
// frames and panels can take any preferred size without blurring their borders. When the
// preferred size is smaller than the two caps together, the caps shrink in proportion and the
// middle disappears (no negative pieces).

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class NineSliceSprite : public Node {
public:
    // `capInsets` is the stretchable centre, in pixels relative to the top left of
    // `rectInPixels`; an empty rectangle means the middle third each way. nullptr when the
    // image is missing.
    static NineSliceSprite* create(const std::string& file, Rect rectInPixels, Rect capInsets);
    static NineSliceSprite* createWithTexture(Texture* texture, Rect rectInPixels, Rect capInsets);

    bool init(const std::string& file, Rect rectInPixels, Rect capInsets);
    bool init(Texture* texture, Rect rectInPixels, Rect capInsets);

    // The size drawn, in points; the same as the content size.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size preferredSize() const { return contentSize(); }
    Rect capInsets() const { return m_capInsets; }
    Texture* texture() const { return m_texture.get(); }

    struct Piece {
        Rect dest;    // points, in the node's space
        Rect source;  // pixels
    };
    // The pieces drawn at the current preferred size, bottom row first, left to right.
    std::vector<Piece> pieces() const;

    void draw(DrawList& list, const Affine& world, Color4B displayed) override;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    Rect m_capInsets;
};

}  // namespace eng
