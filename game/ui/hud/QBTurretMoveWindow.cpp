/*
 * Shows the prompt for choosing a turret's new place, in a panel fitted to its text; the choice
 * itself is made by tapping the field.
 */
#include "game/ui/hud/QBTurretMoveWindow.h"

#include "engine/text/Label.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

QBTurretMoveWindow* QBTurretMoveWindow::create() {
    return eng::makeAutoreleased<QBTurretMoveWindow>();
}

bool QBTurretMoveWindow::init() {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowTurretMove);
    eng::Label* label =
        eng::Label::create(kText, QBAppSettings::m_fontPath, 0, eng::TextAlignment::Center);
    if (!label) {
        return false;
    }
    label->setColor(QBLevelGui::kWhite);
    label->setPosition(0.f, 0.f);
    // The label is made before the panel, whose size depends on the measured text, but added after
    // it so that the text is drawn on top.
    m_panel = addPanel(QBTurretWindowLayout::movePanel(label->contentSize(), kCloseSize));
    addChild(label);
    addCloseButton(m_panel);
    return true;
}
