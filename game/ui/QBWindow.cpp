/*
 * Supplies the parts windows share: a centred panel, a corner close button that passes its press
 * to the host, and touch areas grown within the panel's box. The panel comes first, since its size
 * becomes the content size that the box is computed from.
 */
#include "game/ui/QBWindow.h"

#include <algorithm>
#include <cmath>

#include "game/ui/QBIconButton.h"
#include "game/ui/QBTouchTargets.h"
#include "game/ui/QBUiArt.h"

QBWindow* QBWindow::create() {
    return eng::makeAutoreleased<QBWindow>();
}

bool QBWindow::init() {
    return eng::Node::init();
}

void QBWindow::closeBtn_onPress(eng::Ref*, int) {
    if (QBWindowHost* h = host()) {
        h->closeWindow(this, true);
    }
}

eng::NineSliceSprite* QBWindow::addPanel(eng::Size size) {
    eng::NineSliceSprite* panel = QBUiArt::frame(QBUiArt::kWindowPanel, size);
    if (panel) {
        panel->setAnchorPoint({0.5f, 0.5f});
        panel->setPosition(0, 0);
        addChild(panel);
        // frameBox reads this size, so without it touch areas would be confined to the wrong box.
        setContentSize(size);
    }
    return panel;
}

QBIconButton* QBWindow::addCloseButton(eng::Node* panel) {
    if (!panel) {
        return nullptr;
    }
    QBIconButton* button = QBIconButton::create(
        QBUiArt::sprite(QBUiArt::kCloseNormal), QBUiArt::sprite(QBUiArt::kCloseHighlighted), 0, 0,
        [this](eng::Ref* sender, int event) { closeBtn_onPress(sender, event); });
    if (button) {
        button->setCaption(kCaptionClose);
        // For a 200 x 100 panel centred on the origin, the centre is (100 - 4 - 22.5, 50 - 4 -
        // 19.5) = (73.5, 26.5).
        button->setPosition(closeButtonCentre(panel->boundingBox()));
        addChild(button);
    }
    return button;
}

eng::Vec2 QBWindow::closeButtonCentre(const eng::Rect& panel) {
    return {panel.maxX() - kCloseInset - kCloseSize.width / 2.f,
            panel.maxY() - kCloseInset - kCloseSize.height / 2.f};
}

eng::Rect QBWindow::frameBox() const {
    const eng::Size size = contentSize();
    return {-size.width / 2.f, -size.height / 2.f, size.width, size.height};
}

void QBWindow::fitTouchTargets() {
    const eng::Rect box = frameBox();
    const eng::Vec2 a = convertToWorldSpace({box.minX(), box.minY()});
    const eng::Vec2 b = convertToWorldSpace({box.maxX(), box.maxY()});
    // Taking the lower coordinate and the absolute difference keeps the rectangle's size positive
    // even if a negative scale swaps the corners.
    QBTouchTargets::grow(
        this, {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
}
