#pragma once
// The first scene and the hub the other menus return to. For now it shows the title picture
// and the game's name; the buttons arrive with the menus.

#include "engine/scene/Scene.h"
#include "game/app/QBScene.h"

class QBMainMenu : public QBScene {
public:
    static QBMainMenu* create();
    // Registers the menu scene type and asks for the menu music before building the layer.
    static eng::Scene* scene();

    bool init() override;
    const char* className() const override { return "QBMainMenu"; }

private:
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    QBMainMenu() = default;
};
