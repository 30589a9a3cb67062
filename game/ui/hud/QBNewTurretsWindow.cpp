/*
 * Puts together a small notice window in a single pass. The factory hands its two numbers to init,
 * which takes the panel size and the positions from QBTurretWindowLayout, then adds the title, the
 * type and level text, the picture and the close button. A label or picture that cannot be made is
 * left out and the window still opens.
 */
#include "game/ui/hud/QBNewTurretsWindow.h"

#include <string>

#include "engine/text/Label.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretInfoWindow.h"
#include "game/ui/hud/QBTurretPicture.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

eng::Label* whiteLabel(const std::string& text) {
    eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath);
    if (label) {
        label->setColor(QBLevelGui::kWhite);
    }
    return label;
}

}  // namespace

QBNewTurretsWindow* QBNewTurretsWindow::create(int turretType, int level) {
    return eng::makeAutoreleased<QBNewTurretsWindow>(turretType, level);
}

bool QBNewTurretsWindow::init(int turretType, int level) {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowNewTurrets);
    m_type = turretType;
    m_level = level;
    const eng::Rect panelBox = QBTurretWindowLayout::panel(QBTurretWindowLayout::kNewTurretPanel);
    eng::Node* panel = addPanel(panelBox.size);
    const QBTurretWindowLayout::NewTurret at = QBTurretWindowLayout::newTurret(panelBox);
    if (eng::Label* title = whiteLabel(kTitle)) {
        title->setPosition(at.title);
        addChild(title);
    }
    const std::string name = std::string(QBTurretInfoWindow::typeCaption(turretType)) + "\n" +
                             std::to_string(level) + " lvl";
    if (eng::Label* label = whiteLabel(name)) {
        // Anchored by its top-left corner at the window's origin, which is the panel's centre, so
        // both lines run right and down from there.
        label->setAnchorPoint({0.f, 1.f});
        label->setPosition(0.f, 0.f);
        addChild(label);
    }
    // Null when the picture could not be made, so callers of picture() must check it.
    m_picture = QBTurretPicture::create(turretType, level);
    if (m_picture) {
        m_picture->setPosition(at.platform);
        addChild(m_picture);
    }
    addCloseButton(panel);
    return true;
}
