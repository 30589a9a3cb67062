#include "game/ui/hud/QBLevelPauseWindow.h"

#include "engine/text/Label.h"
#include "game/app/QBAppSettings.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {
constexpr eng::Size kPanelSize{160, 60};
}  // namespace

QBLevelPauseWindow* QBLevelPauseWindow::create() {
    return eng::makeAutoreleased<QBLevelPauseWindow>();
}

bool QBLevelPauseWindow::init() {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowLevelPause);
    eng::Node* panel = addPanel(kPanelSize);
    if (eng::Label* caption = eng::Label::create("Paused", QBAppSettings::m_fontPath)) {
        caption->setColor(QBLevelGui::kWhite);
        caption->setPosition(0.f, 0.f);
        addChild(caption);
    }
    addCloseButton(panel);
    return true;
}
