/*
 * Builds the furniture shared by modal windows and routes the close button: a press climbs the
 * parent chain to the first window host, which is then asked to close this window and drop the
 * selection.
 */
#include "game/ui/QBWindow.h"

#include "game/ui/QBIconButton.h"
#include "game/ui/QBUiArt.h"

QBWindow* QBWindow::create() {
    return eng::makeAutoreleased<QBWindow>();
}

bool QBWindow::init() {
    return eng::Node::init();
}

QBWindowHost* QBWindow::host() const {
    for (eng::Node* n = parent(); n; n = n->parent()) {
        // A cross cast: the host interface is not a node type, so the node's dynamic type decides.
        if (auto* h = dynamic_cast<QBWindowHost*>(n)) {
            return h;
        }
    }
    return nullptr;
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
        // Read once addPanel has centred the panel on the origin: a 220 by 130 panel puts the
        // button at (110, 65).
        const eng::Rect box = panel->boundingBox();
        button->setPosition(box.maxX(), box.maxY());
        addChild(button);
    }
    return button;
}
