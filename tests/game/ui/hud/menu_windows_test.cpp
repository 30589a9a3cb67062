// The windows the menus add directly, each in a plain running scene placed as a menu places it
// (centred, scaled by the GUI scale): the enemy card's bars and picture, and the play window's
// layout, padlock and the scenes its buttons lead to, pressed through the touch dispatcher.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBEnemy.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/StateDump.h"
#include "game/menus/QBPlayWindow.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBTurretParameterScale.h"
#include "game/ui/hud/QBEnemyInfoWindow.h"

namespace battle_test {
namespace {

// Adds an empty running scene to BattleTest's setup, so that a menu window can be tested without
// the menu that normally opens it. A test passes a new window to show(), then reads its parts or
// taps them. When a button leads to another scene, runningContent() turns from null into that
// scene's content layer, which is how the tests tell where they have arrived.
class MenuWindowTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene.get());
        // One frame passes with the scene in place before a test adds its window.
        frames(1);
    }
    void TearDown() override {
        // The fixture lets go of its scene first, so that it holds no node while BattleTest takes
        // its own state down.
        m_scene = nullptr;
        BattleTest::TearDown();
    }

    template <typename W>
    W* show(W* window) {
        // The position is worked out from the visible size at the time of the call, so the
        // window's centre lands on the screen's centre. The window is handed back to let a test
        // create, place and keep it in one expression.
        const eng::Size v = eng::Director::instance().visibleSize();
        window->setScale(QBAppSettings::guiScale());
        window->setPosition(v.width / 2.f, v.height / 2.f);
        m_scene->addChild(window);
        return window;
    }
    // The content layer of the scene running now, or null for the test's own scene.
    const QBScene* runningContent() const {
        return QBScene::contentOf(eng::Director::instance().runningScene());
    }

    // Keeps the test's own scene alive until TearDown, even after a button has made another scene
    // the running one.
    eng::RefPtr<eng::Scene> m_scene;
};

// ------------------------------------------------------------------------------- enemy card

TEST_F(MenuWindowTest, TheEnemyCardShowsTheShipsValuesAsBarsAgainstTheirFullMeasures) {
    // speedUnit goes to QBEnemy::create along with the type; the six values after it are the bar
    // fillings expected on the card, where 1 is a full bar.
    struct Case {
        int type;
        float speedUnit;
        float hp, speed, damage, laser, plasma, rocket;
    };
    // The hp column is written as hit points over a full measure of 150: type 4 has 40, so its bar
    // stands at 40 / 150, about 0.27, while type 11 fills the bar.
    const Case cases[] = {
        {0, 1, 5 / 150.f, 1, 0.05f, 0.1f, 0.15f, 0.4f},
        {4, 1, 40 / 150.f, 0.5f, 0.4f, 0.3f, 0.4f, 0.3f},
        {11, 1, 1, 0.5f, 1, 0.3f, 0.4f, 0.4f},
        // A ship made for a battle flies at points per second: its speed bar is simply full.
        {3, 200, 7 / 150.f, 1, 0.07f, 0.2f, 0.2f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        QBEnemyInfoWindow* card =
            show(QBEnemyInfoWindow::create(QBEnemy::create(c.type, c.speedUnit)));
        ASSERT_TRUE(card);
        const std::pair<QBEnemyInfoWindow::Row, float> bars[] = {
            {QBEnemyInfoWindow::RowHp, c.hp},         {QBEnemyInfoWindow::RowSpeed, c.speed},
            {QBEnemyInfoWindow::RowDamage, c.damage}, {QBEnemyInfoWindow::RowLaser, c.laser},
            {QBEnemyInfoWindow::RowPlasma, c.plasma}, {QBEnemyInfoWindow::RowRocket, c.rocket},
        };
        for (const auto& [row, value] : bars) {
            // The assertion ends the test on a missing row, before the next line would read its
            // bar through a null pointer.
            ASSERT_TRUE(card->parameter(row)) << row;
            EXPECT_FLOAT_EQ(card->parameter(row)->bar()->value(), value) << row;
        }
        // The card goes before the next case adds its own, so the scene holds one card at a time.
        card->removeFromParent(true);
    }
}

TEST_F(MenuWindowTest, TheEnemyCardsPartsHangFromThePanelsTopLeftCorner) {
    QBEnemyInfoWindow* card = show(QBEnemyInfoWindow::create(QBEnemy::create(2, 1)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->tag(), QBWindow::WindowEnemyInfo);
    EXPECT_EQ(card->getWindowWidth(), 220);
    EXPECT_EQ(card->getWindowHeight(), 160);
    EXPECT_EQ(card->panel()->contentSize(), eng::Size(220, 160));
    // The panel is centred on the window's origin, so its top left corner is half of 220 to the
    // left and half of 160 up. Parts placed inside the content node therefore have a positive x
    // and a negative y, down to -160 at the panel's bottom edge.
    EXPECT_EQ(card->content()->position(), eng::Vec2(-110, 80));
    EXPECT_EQ(logged(QBEnemyInfoWindow::kLoggedEvent), 1);

    // The ship's normal look (the sheet's top band) at the window's scale, in the header.
    eng::Sprite* picture = card->picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->contentSize(), eng::Size(kHullW, kHullH));
    EXPECT_EQ(picture->scale(), 1);
    // The header names the type and gives its figures from the catalogue.
    const auto labels = StateDump::visibleLabels();
    // The expected texts are built from the catalogue's record, so a change of type 2's figures
    // does not break the test; a change of wording or position does.
    const QBEnemyRecord* record = QBEnemyCatalog::record(2);
    EXPECT_NE(std::find(labels.begin(), labels.end(), QBEnemyCatalog::name(2)), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Bounty " + std::to_string(record->reward)),
              labels.end());
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "Wrecks a base!"), labels.end())
        << "type 2 does not take a base in one hit";

    // Two columns, at x 12 and x 116, with rows 30 apart from y -70 down to -130. The resistances
    // are fractions shown as whole percents, and they are rounded because a float product lying
    // just under a whole number would lose one percent if it were cut off.
    const std::pair<QBEnemyInfoWindow::Row, std::pair<std::string, eng::Vec2>> rows[] = {
        // The figures of type 2's catalogue row.
        {QBEnemyInfoWindow::RowHp, {"HP " + std::to_string(int(record->hitPoints)), {12, -70}}},
        {QBEnemyInfoWindow::RowSpeed, {"Speed", {12, -100}}},
        {QBEnemyInfoWindow::RowDamage,
         {"Damage " + std::to_string(int(record->baseDamage)), {12, -130}}},
        {QBEnemyInfoWindow::RowLaser,
         {"Laser " + std::to_string(int(std::lround(record->laserResistance * 100))) + "%",
          {116, -70}}},
        {QBEnemyInfoWindow::RowPlasma,
         {"Plasma " + std::to_string(int(std::lround(record->plasmaResistance * 100))) + "%",
          {116, -100}}},
        {QBEnemyInfoWindow::RowRocket,
         {"Rocket " + std::to_string(int(std::lround(record->rocketResistance * 100))) + "%",
          {116, -130}}},
    };
    for (const auto& [row, expected] : rows) {
        const QBTurretParameterScale* scale = card->parameter(row);
        ASSERT_TRUE(scale) << expected.first;
        EXPECT_EQ(scale->label()->string(), expected.first);
        EXPECT_EQ(scale->position(), expected.second) << expected.first;
    }
    // Without an enemy no card is made: create returns null.
    EXPECT_FALSE(QBEnemyInfoWindow::create(nullptr));
}

// ------------------------------------------------------------------------------- play window

TEST_F(MenuWindowTest, ThePlayWindowsButtonsSitSideBySideCentredOnItsPanel) {
    // Sizes of the two buttons, then the x at which layout() puts the left edge of each and the
    // panel size it asks for.
    struct Case {
        eng::Size campaign, survival;
        float campaignX, survivalX;
        eng::Size panel;
    };
    // First row: 168 + 15 + 168 is 351, so the pair starts at -175.5 and the second button at
    // -175.5 + 168 + 15 = 7.5. The panel is 45 wider than the pair, 396 here and 275 + 45 = 320 in
    // the second row. Both heights equal three times the campaign button's height plus 15.
    const Case cases[] = {
        // The two captions at scale 2: (8 glyphs + margins) x 2 by (1 line + margins) x 2.
        {{168, 44}, {168, 44}, -175.5f, 7.5f, {396, 147}},
        // The gap stays 15 whatever the widths; the height follows the campaign button.
        {{100, 30}, {160, 40}, -137.5f, -22.5f, {320, 105}},
    };
    for (const Case& c : cases) {
        const QBPlayWindow::Layout at = QBPlayWindow::layout(c.campaign, c.survival);
        EXPECT_EQ(at.campaign, eng::Vec2(c.campaignX, 0));
        EXPECT_EQ(at.survival, eng::Vec2(c.survivalX, 0));
        EXPECT_EQ(at.panel, c.panel);
    }

    QBPlayWindow* window = show(QBPlayWindow::create());
    ASSERT_TRUE(window);
    QBTextButton* campaign = window->campaignButton();
    QBTextButton* survival = window->survivalButton();
    EXPECT_EQ(campaign->caption(), QBPlayWindow::kCaptionCampaign);
    EXPECT_EQ(campaign->tag(), QBPlayWindow::TagCampaign);
    EXPECT_EQ(survival->caption(), QBPlayWindow::kCaptionSurvival);
    EXPECT_EQ(survival->tag(), QBPlayWindow::TagSurvival);
    // The table above pins the arithmetic of layout(); from here on the real window is held to
    // that same function, fed with the sizes its buttons really have.
    const QBPlayWindow::Layout at =
        QBPlayWindow::layout(campaign->contentSize(), survival->contentSize());
    EXPECT_EQ(campaign->position(), at.campaign);
    EXPECT_EQ(survival->position(), at.survival);
    EXPECT_EQ(window->panel()->contentSize(), at.panel);
    EXPECT_EQ(eng::Size(window->getWindowWidth(), window->getWindowHeight()), at.panel);
    // The padlock sits on the survival button, in the margin right of its caption.
    EXPECT_EQ(window->padlock()->parent(), survival);
    // World boxes are compared because the padlock is a child of the button, so their own
    // positions are in different coordinates.
    const eng::Rect lock = window->padlock()->worldBoundingBox();
    const eng::Rect button = survival->worldBoundingBox();
    EXPECT_TRUE(lock.minX() >= button.minX() && lock.maxX() <= button.maxX() &&
                lock.minY() >= button.minY() && lock.maxY() <= button.maxY());
    // The caption has to end before the padlock begins; touching is allowed.
    EXPECT_LE(survival->label()->worldBoundingBox().maxX(),
              window->padlock()->worldBoundingBox().minX());
    // Everything the window shows lies on its panel.
    const eng::Rect panel = window->panel()->worldBoundingBox();
    for (const eng::Node* part :
         {static_cast<const eng::Node*>(campaign), static_cast<const eng::Node*>(survival),
          static_cast<const eng::Node*>(window->padlock())}) {
        const eng::Rect box = part->worldBoundingBox();
        EXPECT_TRUE(box.minX() >= panel.minX() && box.maxX() <= panel.maxX() &&
                    box.minY() >= panel.minY() && box.maxY() <= panel.maxY());
    }
}

// Runs the same tap twice, before and after the unlock, with a new window for each state.
TEST_F(MenuWindowTest, SurvivalIsPadlockedAndInertUntilTheTenthLevelIsUnlocked) {
    QBPlayWindow* locked = show(QBPlayWindow::create());
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->padlock()->isVisible());
    tap(locked->survivalButton());
    // Gives a scene change one more frame to show, so that the check below would catch a tap that
    // got through.
    frames(1);
    EXPECT_FALSE(runningContent()) << "still the test's scene";

    // Level indices count from 0, so 9 in pack 0 is the tenth level.
    QBPlayerInfo::instance()->unlockLevel(QBLevelsHelper::getLevelName(0, 9));
    QBPlayWindow* unlocked = show(QBPlayWindow::create());
    EXPECT_FALSE(unlocked->padlock()->isVisible());
    // Both windows are centred on the same spot. The locked one has to go first, so that the tap
    // can reach just the unlocked one.
    locked->removeFromParent(true);
    tap(unlocked->survivalButton());
    frames(1);
    // The cast gives null for any other content layer, so the assertion also proves that the scene
    // is a level; freeMode() then tells the survival run from a campaign level.
    const auto* level = dynamic_cast<const QBLevel*>(runningContent());
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->freeMode());
}

TEST_F(MenuWindowTest, CampaignOpensTheLevelSelect) {
    QBPlayWindow* window = show(QBPlayWindow::create());
    ASSERT_TRUE(window);
    tap(window->campaignButton());
    frames(1);
    ASSERT_TRUE(runningContent());
    // The class name is compared as text, which spares the test the menu's header.
    EXPECT_STREQ(runningContent()->className(), "QBLevelSelectMenu");
}

}  // namespace
}  // namespace battle_test
