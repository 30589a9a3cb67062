/*
 * Puts a window, its close button and an optional dimmer on a menu's layer as siblings, and takes
 * them off together. The window reference doubles as the open flag: open() refuses while it is set
 * and close() clears it. Draw order follows the order of adding, so the dimmer goes in first and
 * the close button last. One whole scale, chosen to fit the screen, serves both the window and its
 * button.
 */
#include "game/menus/QBMenuWindowSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "game/menus/QBMenuKit.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBDumpSources.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBUiArt.h"

bool QBMenuWindowSlot::open(eng::Node* layer, QBWindow* window, eng::Size panel, bool dimmed,
                            QBButton::Handler onClose) {
    // Checked before anything is added, so a refused call leaves the layer and the open window as
    // they were.
    if (isOpen() || !layer || !window) {
        return false;
    }
    const eng::Size visible = QBAppSettings::visibleSize();
    const float g = windowScale(visible, panel, QBAppSettings::guiScale());
    if (dimmed) {
        m_dimmer = makeDimmer(visible);
        if (m_dimmer) {
            layer->addChild(m_dimmer);
        }
    }
    m_window = window;
    window->setPosition(visible.width / 2.f, visible.height / 2.f);
    window->setScale(g);
    layer->addChild(window);
    window->fitTouchTargets();

    m_close =
        QBIconButton::create(QBUiArt::sprite(QBUiArt::kCloseNormal),
                             QBUiArt::sprite(QBUiArt::kCloseHighlighted), 0, 0, std::move(onClose));
    if (m_close) {
        m_close->setCaption(QBWindow::kCaptionClose);
        m_close->setScale(g);
        m_close->setPosition(closeButtonAt(visible, panel, g));
        // fitTouch reads the button's bounding box, so scale and position have to be set by now.
        QBMenuKit::fitTouch(m_close, g);
        layer->addChild(m_close);
    }
    return true;
}

void QBMenuWindowSlot::close() {
    // Taken out of the members first: removing may release the last other reference.
    for (eng::Node* node : {static_cast<eng::Node*>(m_close.get()),
                            static_cast<eng::Node*>(m_window.get()), m_dimmer.get()}) {
        if (node) {
            node->removeFromParent(true);
        }
    }
    // The members hold their references up to here, so the nodes outlive their removal from the
    // layer. Clearing m_window makes isOpen() false and lets the next open() through.
    m_close = nullptr;
    m_window = nullptr;
    m_dimmer = nullptr;
}

float QBMenuWindowSlot::windowScale(eng::Size visible, eng::Size panel, float g) {
    float scale = std::max(1.f, std::floor(g));
    // The close button is centred on the corner, so half of it sticks out; with the panel centred
    // on the screen, that half is needed on both sides, hence one whole button per axis.
    const auto fits = [&](float s) {
        return (panel.width + kCloseButton.width) * s <= visible.width &&
               (panel.height + kCloseButton.height) * s <= visible.height;
    };
    // A 300 x 200 panel at scale 3 needs 1035 x 717; on a 1000 x 800 screen it drops to 2, needing
    // 690 x 478. At 1 the loop stops even if the panel still does not fit.
    while (scale > 1 && !fits(scale)) {
        scale -= 1;
    }
    return scale;
}

eng::Vec2 QBMenuWindowSlot::closeButtonAt(eng::Size visible, eng::Size panel, float scale) {
    // On an 800 x 600 screen, a 300 x 200 panel at scale 2 puts the button at 400 + 300 = 700, 300
    // + 200 = 500.
    return {visible.width / 2.f + panel.width * scale / 2.f,
            visible.height / 2.f + panel.height * scale / 2.f};
}

eng::Node* QBMenuWindowSlot::makeDimmer(eng::Size visible) {
    eng::Node* dimmer = eng::Node::create();
    eng::Sprite* rect = QBUiArt::sprite(QBUiArt::kRect);
    if (!dimmer || !rect) {
        return dimmer;
    }
    dimmer->setAnchorPoint({0.f, 0.f});
    rect->setAnchorPoint({0.f, 0.f});
    const eng::Size side = rect->contentSize();
    // The rectangle is stretched from its own size to the screen's; a side of zero would divide by
    // zero, so it then stays unscaled.
    if (side.width > 0 && side.height > 0) {
        rect->setScaleX(visible.width / side.width);
        rect->setScaleY(visible.height / side.height);
    }
    rect->setColor({0, 0, 0});
    rect->setOpacity(kDimmerOpacity);
    dimmer->addChild(rect);
    return dimmer;
}

void QBMenuWindowSlot::reportToDump() {
    // The provider captures nothing and looks up the running scene on each call, so it holds no
    // pointer to a menu that has been replaced.
    QBDumpSources::setWindowProvider([] {
        const QBScene* menu = QBScene::contentOf(eng::Director::instance().runningScene());
        if (menu) {
            // Only direct children are searched, which is enough because open() adds the window
            // straight to the layer it is given. With no window found the report is a JSON null.
            for (const eng::Node* child : menu->children()) {
                if (const auto* window = dynamic_cast<const QBWindow*>(child)) {
                    return QBDumpSources::Json{{"class", window->className()},
                                               {"tag", window->tag()}};
                }
            }
        }
        return QBDumpSources::Json(nullptr);
    });
}
