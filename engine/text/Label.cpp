/*
 * Keeps a text, its font and its layout settings together with the glyph block computed from them.
 * Both ways of creating a label end in the init that takes a font, which stores the inputs and
 * runs the first relayout. The setters recompute the block only on a real change, so draw can
 * replay the cached quads without measuring anything.
 */
#include "engine/text/Label.h"

#include "engine/render/TexturedQuad.h"
#include "engine/text/FontCache.h"

namespace eng {

Label* Label::create(const std::string& text, const std::string& fntFile, float width,
                     TextAlignment alignment) {
    return makeAutoreleased<Label>(text, fntFile, width, alignment);
}

Label* Label::createWithFont(const std::string& text, BitmapFont* font, float width,
                             TextAlignment alignment) {
    return makeAutoreleased<Label>(text, font, width, alignment);
}

bool Label::init(const std::string& text, const std::string& fntFile, float width,
                 TextAlignment alignment) {
    return init(text, FontCache::instance().font(fntFile), width, alignment);
}

bool Label::init(const std::string& text, BitmapFont* font, float width, TextAlignment alignment) {
    // A null font is refused before any member is set, because relayout and draw use m_font
    // without testing it.
    if (!font || !Node::init()) {
        return false;
    }
    m_font = font;
    m_text = text;
    // A negative or NaN width fails the comparison and becomes 0, meaning no wrapping. setWidth
    // clamps the same way, so its equality test compares like with like.
    m_width = width > 0.f ? width : 0.f;
    m_alignment = alignment;
    setAnchorPoint({0.5f, 0.5f});
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        relayout();
    }
}

void Label::setWidth(float width) {
    width = width > 0.f ? width : 0.f;
    if (width != m_width) {
        m_width = width;
        relayout();
    }
}

void Label::setAlignment(TextAlignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        relayout();
    }
}

void Label::relayout() {
    m_block = TextLayout::layout(m_font->data(), m_text, m_width, m_alignment);
    setContentSize(m_block.size);
}

void Label::draw(DrawList& list, const Affine& world, Color4B displayed) {
    for (const GlyphQuad& glyph : m_block.glyphs) {
        Texture* page = m_font->page(glyph.page);
        addTexturedQuad(list, page, BlendMode::Alpha, world, glyph.dest,
                        uvForPixels(glyph.source, page ? page->pixelSize() : Size()), displayed);
    }
}

}  // namespace eng
