#include "game/ui/hud/QBWindowStack.h"

#include "engine/render/Sprite.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurret.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBFieldMarks.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBLevelPauseWindow.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

QBWindowStack::QBWindowStack(QBLevelGui& gui, eng::Size visible, float guiScale)
    : m_gui(gui), m_visible(visible), m_guiScale(guiScale) {}

QBWindowStack::~QBWindowStack() {
    // A window kept alive elsewhere (a pending answer holds it) must not reach a gone HUD.
    if (m_window) {
        m_window->setHost(nullptr);
    }
}

eng::Sprite* QBWindowStack::makeCover(const eng::Rect& box) const {
    return QBFieldMarks::fill(box, {0, 0, 0}, QBLevelGui::kDimmerOpacity);
}

eng::Node* QBWindowStack::makeDimmer() const {
    eng::Sprite* dimmer = makeCover({0.f, 0.f, m_visible.width, m_visible.height});
    // Without the art the window still opens, undimmed.
    return dimmer ? static_cast<eng::Node*>(dimmer) : eng::Node::create();
}

eng::Node* QBWindowStack::makeSpotlight(const QBTurret& turret) const {
    const eng::Rect hole = QBFieldMarks::turretBox(turret);
    eng::Node* spotlight = eng::Node::create();
    for (const eng::Rect& box : QBTurretWindowLayout::spotlightCovers(m_visible, hole)) {
        if (eng::Sprite* cover = makeCover(box)) {
            spotlight->addChild(cover);
        }
    }
    // Over the covers, up to where the ships fly.
    const QBLevel* level = m_gui.level();
    spotlight->addChild(
        fieldMarks().rangeStrip(turret, level ? level->laneTop() : m_visible.height));
    return spotlight;
}

QBFieldMarks QBWindowStack::fieldMarks() const {
    // A line of the marks is one pixel of the battlefield's art.
    const QBLevel* level = m_gui.level();
    return QBFieldMarks(level ? static_cast<float>(level->levelScale()) : 1.f);
}

void QBWindowStack::open(QBWindow* window) {
    if (!window) {
        return;
    }
    const eng::RefPtr<QBWindow> keep(window);
    // An overlay prepared for this window (the spotlight, an empty one for moves), as opposed
    // to the one of the window still open.
    eng::RefPtr<eng::Node> prepared = m_overlay;
    if (m_window && prepared.get() == m_window->overlay()) {
        prepared = nullptr;
    }
    if (m_window) {
        // Not the moment for a waiting window: this one takes the slot.
        m_opening = true;
        close(m_window, true);
        m_opening = false;
    }
    eng::Node* overlay = nullptr;
    switch (window->tag()) {
        case QBWindow::WindowTurretInfo:
            m_gui.disableActiveElements(true, true);
            overlay = prepared ? prepared.get() : eng::Node::create();
            break;
        case QBWindow::WindowTurretMove:
            m_gui.disableActiveElements(false, false);
            overlay = prepared ? prepared.get() : eng::Node::create();
            break;
        default:
            m_gui.disableActiveElements(true, true);
            overlay = makeDimmer();
            break;
    }
    m_overlay = overlay;
    if (overlay->parent() != &m_gui) {
        if (overlay->parent()) {
            overlay->removeFromParent(false);
        }
        m_gui.addChild(overlay);
    }
    if (QBLevel* level = m_gui.level()) {
        level->pauseLevel();
    }
    window->setScale(m_guiScale);
    const eng::Vec2 at = window->relativePosition();
    window->setPosition(at.x * m_visible.width, at.y * m_visible.height);
    if (window->parent() != &m_gui) {
        m_gui.addChild(window);
    }
    m_window = window;
    window->setOverlay(overlay);
    window->setHost(&m_gui);
    window->fitTouchTargets();
}

void QBWindowStack::close(QBWindow* window, bool clearSelection) {
    // A window closed already (or never opened here) has nothing left to resume.
    if (!window || window != m_window.get()) {
        return;
    }
    const eng::RefPtr<QBWindow> keep(window);
    m_gui.windowClosing(*window, clearSelection);
    if (window->parent() == &m_gui) {
        if (eng::Node* overlay = window->overlay(); overlay && overlay->parent() == &m_gui) {
            m_gui.removeChild(overlay, true);
        }
        m_gui.removeChild(window, true);
        window->setOverlay(nullptr);
    }
    window->setHost(nullptr);
    m_overlay = nullptr;
    m_window = nullptr;
    if (QBLevel* level = m_gui.level()) {
        level->resumeLevel();
    }
    m_gui.windowClosed();
    if (!m_opening) {
        openNextWaiting();
    }
}

void QBWindowStack::openInTurn(QBWindow* window) {
    if (!window) {
        return;
    }
    m_waiting.emplace_back(window);
    if (!m_window) {
        openNextWaiting();
    }
}

void QBWindowStack::openNextWaiting() {
    if (m_waiting.empty()) {
        return;
    }
    const eng::RefPtr<QBWindow> next = m_waiting.front();
    m_waiting.pop_front();
    open(next);
}

void QBWindowStack::openOutcome(QBWindow* window, eng::Size panel) {
    open(window);
    // Smaller screens get a smaller window rather than one running off the edges.
    if (window && window == m_window.get()) {
        window->setScale(QBOutcomeWindowLayout::fitScale(panel, m_visible, m_guiScale));
        window->fitTouchTargets();
    }
}

QBWindow* QBWindowStack::pauseWindow() {
    if (!m_pauseWindow || m_pauseWindow->IsNeedToRecreate()) {
        m_pauseWindow = QBLevelPauseWindow::create();
    }
    return m_pauseWindow.get();
}

void QBWindowStack::shutDown() {
    m_pauseWindow = nullptr;
    m_waiting.clear();
    if (m_window) {
        close(m_window, true);
    }
}
