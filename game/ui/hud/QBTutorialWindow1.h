#pragma once
// Tutorial page 1: building on a slot; "Next" turns to page 2.

#include "game/ui/hud/QBTutorialPage.h"

class QBTutorialWindow1 final : public QBTutorialPage<QBTutorialWindow1, 1> {
public:
    const char* className() const override { return "QBTutorialWindow1"; }

private:
    QBTutorialWindow1() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
