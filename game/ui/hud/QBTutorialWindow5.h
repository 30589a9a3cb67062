#pragma once
// Tutorial page 5: double speed, at the second level's start; "Ok" closes it and starts the level.

#include "game/ui/hud/QBTutorialPage.h"

class QBTutorialWindow5 final : public QBTutorialPage<QBTutorialWindow5, 5> {
public:
    const char* className() const override { return "QBTutorialWindow5"; }

private:
    QBTutorialWindow5() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
