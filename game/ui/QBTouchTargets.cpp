#include "game/ui/QBTouchTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/input/TouchButton.h"
#include "game/shell/QBAppSettings.h"

namespace {

// How far `a` and `b` stand apart along x and along y (negative when they overlap that way).
float gapX(const eng::Rect& a, const eng::Rect& b) {
    return std::max(b.minX() - a.maxX(), a.minX() - b.maxX());
}
float gapY(const eng::Rect& a, const eng::Rect& b) {
    return std::max(b.minY() - a.maxY(), a.minY() - b.maxY());
}

void collect(eng::Node* node, std::vector<eng::TouchButton*>& out) {
    if (!node->isVisible()) {
        return;
    }
    if (auto* button = dynamic_cast<eng::TouchButton*>(node)) {
        out.push_back(button);
    }
    for (eng::Node* child : node->children()) {
        collect(child, out);
    }
}

// The product of the scales from `node` up, each way.
eng::Vec2 worldScale(const eng::Node* node) {
    eng::Vec2 s{1.f, 1.f};
    for (const eng::Node* n = node; n; n = n->parent()) {
        s.x *= n->scaleX();
        s.y *= n->scaleY();
    }
    return s;
}

}  // namespace

float QBTouchTargets::minTouch() {
    return QBAppSettings::instance()->largeTouch() ? kLargeTouch : kMinTouch;
}

std::vector<eng::Rect> QBTouchTargets::fit(const std::vector<eng::Rect>& arts,
                                           const eng::Rect& bounds, float least) {
    std::vector<eng::Rect> boxes;
    for (size_t i = 0; i < arts.size(); ++i) {
        const eng::Rect& art = arts[i];
        const eng::Vec2 c{art.midX(), art.midY()};
        float halfW = std::max(art.size.width, least) / 2.f;
        float halfH = std::max(art.size.height, least) / 2.f;
        // Inside the bounds, but never smaller than the art.
        halfW = std::max(art.size.width / 2.f,
                         std::min({halfW, c.x - bounds.minX(), bounds.maxX() - c.x}));
        halfH = std::max(art.size.height / 2.f,
                         std::min({halfH, c.y - bounds.minY(), bounds.maxY() - c.y}));
        for (size_t j = 0; j < arts.size(); ++j) {
            const eng::Rect& other = arts[j];
            if (j == i) {
                continue;
            }
            // Each of the two gives way along the axis they stand further apart on, up to the
            // middle of the gap; both decide alike, so their areas meet at most at an edge.
            const float gx = gapX(art, other);
            const float gy = gapY(art, other);
            if (gx < 0.f && gy < 0.f) {
                continue;  // the pictures overlap already: nothing to share
            }
            if (gx >= gy) {
                const float middle =
                    art.maxX() <= other.minX() ? art.maxX() + gx / 2.f : art.minX() - gx / 2.f;
                halfW = std::min(halfW, std::max(art.size.width / 2.f, std::fabs(middle - c.x)));
            } else {
                const float middle =
                    art.maxY() <= other.minY() ? art.maxY() + gy / 2.f : art.minY() - gy / 2.f;
                halfH = std::min(halfH, std::max(art.size.height / 2.f, std::fabs(middle - c.y)));
            }
        }
        boxes.push_back({c.x - halfW, c.y - halfH, 2.f * halfW, 2.f * halfH});
    }
    return boxes;
}

void QBTouchTargets::grow(eng::Node* root, const eng::Rect& bounds, float least) {
    if (!root) {
        return;
    }
    std::vector<eng::TouchButton*> buttons;
    collect(root, buttons);
    // The art of each button on screen: its preferred size around the middle of its area.
    std::vector<eng::Rect> arts;
    for (const eng::TouchButton* b : buttons) {
        const eng::Size area = b->contentSize();
        const eng::Vec2 centre = b->convertToWorldSpace({area.width / 2.f, area.height / 2.f});
        const eng::Vec2 s = worldScale(b);
        const eng::Size art{b->preferredSize().width * std::fabs(s.x),
                            b->preferredSize().height * std::fabs(s.y)};
        arts.push_back(
            {centre.x - art.width / 2.f, centre.y - art.height / 2.f, art.width, art.height});
    }
    const std::vector<eng::Rect> boxes = fit(arts, bounds, least);
    for (size_t i = 0; i < buttons.size(); ++i) {
        eng::TouchButton* b = buttons[i];
        const eng::Vec2 s = worldScale(b);
        if (s.x == 0.f || s.y == 0.f) {
            continue;
        }
        // The art's middle stays where it is, whatever the button's anchor point.
        const eng::Vec2 before =
            b->convertToWorldSpace({b->contentSize().width / 2.f, b->contentSize().height / 2.f});
        b->setTouchSize(
            {boxes[i].size.width / std::fabs(s.x), boxes[i].size.height / std::fabs(s.y)});
        const eng::Vec2 after =
            b->convertToWorldSpace({b->contentSize().width / 2.f, b->contentSize().height / 2.f});
        if (eng::Node* parent = b->parent()) {
            const eng::Vec2 from = parent->convertToNodeSpace(after);
            const eng::Vec2 to = parent->convertToNodeSpace(before);
            b->setPosition(b->position() + (to - from));
        }
    }
}
