#pragma once
// Tutorial page 3: upgrading, moving and selling; "To battle" closes it and starts the level.

#include "game/ui/hud/QBTutorialPage.h"

class QBTutorialWindow3 final : public QBTutorialPage<QBTutorialWindow3, 3> {
public:
    const char* className() const override { return "QBTutorialWindow3"; }

private:
    QBTutorialWindow3() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
