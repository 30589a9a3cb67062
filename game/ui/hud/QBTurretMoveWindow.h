#pragma once
// The notice shown while the player picks where the selected turret goes: "Select new place
// for turret" on two lines (on one, the panel reached the start-wave button at 800x480) on a
// panel fitted around it, and the close button, which ends the move without change. The move
// itself (slots and turrets stay touchable) is the interface's.

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "game/ui/QBWindow.h"

class QBTurretMoveWindow : public QBWindow {
public:
    static constexpr const char* kText = "Select new place\nfor turret";

    static QBTurretMoveWindow* create();
    bool init() override;
    const char* className() const override { return "QBTurretMoveWindow"; }

    eng::NineSliceSprite* panel() const { return m_panel.get(); }

protected:
    QBTurretMoveWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    eng::RefPtr<eng::NineSliceSprite> m_panel;
};
