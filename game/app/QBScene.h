#pragma once
// The base of every content layer (main menu, level select, bestiary, level): a plain engine
// layer. Every scene on screen is an engine scene holding exactly one of these.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/QBAppSettings.h"

class QBScene : public eng::Layer {
public:
    bool init() override { return eng::Layer::init(); }

    // The class name tools see in the state dump.
    virtual const char* className() const { return "QBScene"; }

    // What every scene factory does: registers the scene type (the current one becomes the
    // previous one) and asks for that type's music, which goes on when the previous scene was
    // of the same kind.
    static void enterSceneType(QBAppSettings::SceneType type);
    // A new engine scene holding `content`; a layer that failed to initialise (nullptr) is
    // simply not added.
    static eng::Scene* sceneWith(QBScene* content);
    // The content layer of a scene, or nullptr.
    static QBScene* contentOf(const eng::Scene* scene);
};
