#pragma once
// Tutorial page 4: the super weapons, after the first wave; "Ok" closes it.

#include "game/ui/hud/QBTutorialPage.h"

class QBTutorialWindow4 final : public QBTutorialPage<QBTutorialWindow4, 4> {
public:
    const char* className() const override { return "QBTutorialWindow4"; }

private:
    QBTutorialWindow4() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
