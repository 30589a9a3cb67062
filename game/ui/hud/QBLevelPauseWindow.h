#pragma once
// The window the pause button opens; while it is open the level stands still.
//
// Minimal for now: a panel with a "Paused" caption and the close button, which resumes the
// level. The resume, restart, sound and menu buttons belong to the outcome and pause windows
// and grow here behind the same create().

#include "engine/base/Ref.h"
#include "game/ui/QBWindow.h"

class QBLevelPauseWindow : public QBWindow {
public:
    static QBLevelPauseWindow* create();
    bool init() override;
    const char* className() const override { return "QBLevelPauseWindow"; }

protected:
    QBLevelPauseWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
