#pragma once
// What the layout tests ask of boxes on screen: one lies inside another, two overlap, where a
// label's ink really is, and how a box reads in a failure message.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace testing_support {

// With a hundredth of a point for the sums of scaled sizes.
inline bool inside(const eng::Rect& outer, const eng::Rect& inner) {
    constexpr float kSlack = 0.01f;
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// Sharing more than an edge.
inline bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// "x 10-20, y 5-9", for failure messages.
inline std::string spans(const eng::Rect& r) {
    std::ostringstream out;
    out << "x " << r.minX() << "-" << r.maxX() << ", y " << r.minY() << "-" << r.maxY();
    return out.str();
}

// What the player sees of a label: the union of its glyphs, on screen. A counter's box is
// far wider than its digits, which are aligned to one end of it.
inline eng::Rect inkBox(const eng::Label* label) {
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    bool first = true;
    for (const eng::GlyphQuad& glyph : label->layout().glyphs) {
        const eng::Vec2 a = label->convertToWorldSpace({glyph.dest.minX(), glyph.dest.minY()});
        const eng::Vec2 b = label->convertToWorldSpace({glyph.dest.maxX(), glyph.dest.maxY()});
        left = first ? a.x : std::min(left, a.x);
        bottom = first ? a.y : std::min(bottom, a.y);
        right = first ? b.x : std::max(right, b.x);
        top = first ? b.y : std::max(top, b.y);
        first = false;
    }
    return {left, bottom, right - left, top - bottom};
}

// Every visible label with text under `node` (itself included), in drawing order.
inline void collectLabels(const eng::Node* node, std::vector<const eng::Label*>& out) {
    if (!node->isVisible()) {
        return;
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) {
        if (!label->string().empty()) {
            out.push_back(label);
        }
    }
    for (const eng::Node* child : node->children()) {
        collectLabels(child, out);
    }
}

}  // namespace testing_support
