/*
 * Builds scenes through the menu factory, the generic wrapper and the start targets, then looks up
 * the content layer inside each. The menu factory also updates the current scene type and the
 * music, which live in shared state. A scene is still returned when its layer is null or its
 * target is unavailable.
 */
#include "game/app/QBScene.h"

#include <gtest/gtest.h>

#include "AppTestFixture.h"
#include "engine/scene/Director.h"
#include "game/app/StartScenes.h"
#include "game/menus/QBMainMenu.h"

namespace {

class QBSceneTest : public AppTest {};

TEST_F(QBSceneTest, MainMenuFactoryRegistersMenuTypeAndMusic) {
    eng::Scene* scene = QBMainMenu::scene();
    ASSERT_TRUE(scene);
    const QBScene* content = QBScene::contentOf(scene);
    ASSERT_TRUE(content);
    EXPECT_STREQ(content->className(), "QBMainMenu");
    EXPECT_EQ(scene->childCount(), 1u);
    EXPECT_EQ(QBAppSettings::instance()->currentSceneType(), QBAppSettings::SceneMenu);
    EXPECT_EQ(QBAppSettings::instance()->previousSceneType(), QBAppSettings::SceneNone);
    EXPECT_EQ(music(), "sound/music_menu");
}

TEST_F(QBSceneTest, ALayerThatFailedIsNotAdded) {
    // A null layer stands for one that failed to initialise: the wrapper returns an empty scene,
    // and the content lookup gives null.
    eng::Scene* scene = QBScene::sceneWith(nullptr);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(QBScene::contentOf(scene), nullptr);
}

TEST_F(QBSceneTest, StartTargetsWithoutASceneFallBackToTheMainMenu) {
    using Kind = StartTarget::Kind;
    for (const StartTarget target :
         {StartTarget{Kind::Menu}, StartTarget{Kind::Levels}, StartTarget{Kind::Bestiary},
          StartTarget{Kind::Survival}, StartTarget{Kind::Level, 1, 3}}) {
        // Cleared for each target, so that the last line checked below was logged by this
        // creation.
        m_log.clear();
        eng::Scene* scene = StartScenes::create(target);
        ASSERT_TRUE(scene);
        const QBScene* content = QBScene::contentOf(scene);
        ASSERT_TRUE(content);
        // The fallback and its log line are required only of unavailable targets; an available one
        // just has to produce some content.
        if (!StartScenes::isAvailable(target)) {
            EXPECT_STREQ(content->className(), "QBMainMenu");
            ASSERT_FALSE(m_log.empty());
            EXPECT_NE(m_log.back().find(StartScenes::describe(target)), std::string::npos)
                << m_log.back();
        }
    }
    EXPECT_EQ(StartScenes::describe({Kind::Level, 2, 7}), "level:2:7");
}

}  // namespace
