#pragma once
// Tutorial page 2: starting a wave; "Back" and "Next" turn to pages 1 and 3.

#include "game/ui/hud/QBTutorialPage.h"

class QBTutorialWindow2 final : public QBTutorialPage<QBTutorialWindow2, 2> {
public:
    const char* className() const override { return "QBTutorialWindow2"; }

private:
    QBTutorialWindow2() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
