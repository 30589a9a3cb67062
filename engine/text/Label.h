#pragma once
// A line or block of text drawn in a bitmap font. The content size is the laid-out text block
// (see TextLayout); the anchor point defaults to the centre. Glyphs are tinted with the
// label's displayed colour, so the font's page should be white.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

namespace eng {

class Label : public Node {
public:
    // nullptr when the font cannot be loaded (the font cache logs the path).
    static Label* create(const std::string& text, const std::string& fntFile, float width = 0.f,
                         TextAlignment alignment = TextAlignment::Left);
    static Label* createWithFont(const std::string& text, BitmapFont* font, float width = 0.f,
                                 TextAlignment alignment = TextAlignment::Left);

    bool init(const std::string& text, const std::string& fntFile, float width,
              TextAlignment alignment);
    bool init(const std::string& text, BitmapFont* font, float width, TextAlignment alignment);

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    // 0: no wrapping, the block is as wide as its longest line.
    void setWidth(float width);
    float width() const { return m_width; }
    void setAlignment(TextAlignment alignment);
    TextAlignment alignment() const { return m_alignment; }

    BitmapFont* font() const { return m_font.get(); }
    const TextBlock& layout() const { return m_block; }

    void draw(DrawList& list, const Affine& world, Color4B displayed) override;

private:
    void relayout();

    RefPtr<BitmapFont> m_font;
    std::string m_text;
    float m_width = 0.f;
    TextAlignment m_alignment = TextAlignment::Left;
    TextBlock m_block;
};

}  // namespace eng
