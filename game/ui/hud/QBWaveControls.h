#pragma once
// The HUD's wave controls: between waves the start-wave button at the right edge (the game runs
// at normal speed then), during a wave the "x2" toggle under the pause button in its place. The
// toggle keeps the name "x2" (what taps and keys press), and its pushed look shows the speed
// it plays at, x2 to x4.

#include "engine/base/Ref.h"

namespace eng {
class Label;
}
class QBLevelGui;
class QBStateIconButton;
class QBTextButton;

class QBWaveControls {
public:
    QBWaveControls(QBLevelGui& gui, float scale);
    ~QBWaveControls();
    QBWaveControls(const QBWaveControls&) = delete;
    QBWaveControls& operator=(const QBWaveControls&) = delete;

    void showNextWaveButton();
    void hideNextWaveButton();
    void setEnabled(bool enabled);

    QBTextButton* nextWaveButton() const { return m_nextWaveButton.get(); }
    QBStateIconButton* speedButton() const { return m_speedButton.get(); }
    // The speed a press of the speed button turns `speed` into: x1 <-> x2, or with the faster
    // speeds x1 -> x2 -> x3 -> x4 -> x1.
    static int nextSpeed(int speed, bool fasterSpeeds);
    // The caption of the speed button's pushed look; null without the button.
    eng::Label* pushedCaption() const { return m_pushedCaption.get(); }

private:
    void addSpeedButton();
    void removeSpeedButton();
    void nextWaveBtn_onPress();
    void speedBtn_onPress();

    QBLevelGui& m_gui;
    float m_scale = 1.f;
    eng::RefPtr<QBTextButton> m_nextWaveButton;
    eng::RefPtr<QBStateIconButton> m_speedButton;
    eng::RefPtr<eng::Label> m_pushedCaption;
};
