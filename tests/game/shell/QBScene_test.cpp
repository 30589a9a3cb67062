/*
 * Checks how scenes are built and which one a start target opens. A scene carries its QBScene
 * layer as a child, and contentOf() finds that layer again, which is how the tests tell by class
 * name what was opened. StartScenes::create() answers a target it cannot serve with the main menu
 * and a log line, so the tests compare scene and log.
 */
#include "game/shell/QBScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "game/app/StartScenes.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/CommandLine.h"
#include "game/menus/QBMainMenu.h"
#include "support/AppTestFixture.h"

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
    // A null layer still yields a scene, just an empty one, so callers of contentOf() must be
    // ready for null.
    eng::Scene* scene = QBScene::sceneWith(nullptr);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(QBScene::contentOf(scene), nullptr);
}

TEST_F(QBSceneTest, StartTargetsWithoutASceneFallBackToTheMainMenu) {
    using Kind = StartTarget::Kind;
    for (const StartTarget target :
         {StartTarget{Kind::Menu}, StartTarget{Kind::Levels}, StartTarget{Kind::Bestiary},
          StartTarget{Kind::Survival}, StartTarget{Kind::Level, 0, 0},
          StartTarget{Kind::Level, 9, 9}}) {
        m_log.clear();
        eng::RefPtr<eng::Scene> scene = StartScenes::create(target);
        ASSERT_TRUE(scene);
        const QBScene* content = QBScene::contentOf(scene);
        ASSERT_TRUE(content);
        // The Menu target is left out because QBMainMenu is then the scene asked for, not a
        // fallback.
        const bool fellBack =
            target.kind != Kind::Menu && std::string(content->className()) == "QBMainMenu";
        const bool logged = std::any_of(m_log.begin(), m_log.end(), [&](const std::string& line) {
            return line.find("start: no scene for '" + CommandLine::startTargetText(target)) !=
                   std::string::npos;
        });
        EXPECT_EQ(fellBack, logged) << CommandLine::startTargetText(target);
        // Level 9:9 has its own clause: the fallback is expected for it whatever isAvailable()
        // answers.
        EXPECT_EQ(fellBack, !StartScenes::isAvailable(target) || target.index == 9)
            << CommandLine::startTargetText(target);
        // Each target starts from a purged director and a newly installed backend.
        eng::Director::instance().purge();
        installBackend(1280, 720);
    }
    EXPECT_EQ(CommandLine::startTargetText({Kind::Level, 2, 7}), "level:2:7");
}

// Where anybody may write the start target (a page's address), a level or survival the store
// keeps locked starts the main menu, and says so; unlocked ones and the menus open.
TEST_F(QBSceneTest, StartTargetsHonourTheStoresLocksWhenAsked) {
    using Kind = StartTarget::Kind;
    // Passing true to create() turns the lock check on. In the fixture's store level 0:0 is open,
    // while 0:1, 1:9 and survival are locked.
    const struct {
        StartTarget target;
        const char* scene;
    } cases[] = {{{Kind::Level, 0, 0}, "QBLevel"},      {{Kind::Level, 0, 1}, "QBMainMenu"},
                 {{Kind::Level, 1, 9}, "QBMainMenu"},   {{Kind::Survival}, "QBMainMenu"},
                 {{Kind::Levels}, "QBLevelSelectMenu"}, {{Kind::Bestiary}, "QBBestiaryMenu"}};
    for (const auto& c : cases) {
        m_log.clear();
        eng::RefPtr<eng::Scene> scene = StartScenes::create(c.target, true);
        ASSERT_TRUE(scene);
        EXPECT_STREQ(QBScene::contentOf(scene)->className(), c.scene)
            << CommandLine::startTargetText(c.target);
        const bool refused = std::any_of(m_log.begin(), m_log.end(), [&](const std::string& l) {
            return l.find("is locked") != std::string::npos;
        });
        // The log must speak of a lock exactly when isUnlocked() refuses the target.
        EXPECT_EQ(refused, !StartScenes::isUnlocked(c.target));
        eng::Director::instance().purge();
        installBackend(1280, 720);
    }
    // Unlocking goes by the name of a single level: 1:9 opens and 1:8 before it stays locked.
    QBPlayerInfo::instance()->unlockLevel(QBLevelsHelper::getLevelName(1, 9));
    EXPECT_TRUE(StartScenes::isUnlocked({Kind::Level, 1, 9}));
    EXPECT_FALSE(StartScenes::isUnlocked({Kind::Level, 1, 8}));
}

}  // namespace
