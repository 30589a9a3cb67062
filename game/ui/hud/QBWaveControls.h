#pragma once
// The HUD's wave controls: between waves the start-wave button at the right edge (the game runs
// at normal speed then), during a wave the "x2" toggle under the pause button in its place.

#include "engine/base/Ref.h"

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

private:
    void addSpeedButton();
    void removeSpeedButton();
    void nextWaveBtn_onPress();
    void speedBtn_onPress();

    QBLevelGui& m_gui;
    float m_scale = 1.f;
    eng::RefPtr<QBTextButton> m_nextWaveButton;
    eng::RefPtr<QBStateIconButton> m_speedButton;
};
