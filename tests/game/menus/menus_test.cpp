// The three menus running in the director on a fake backend, pressed through the touch
// dispatcher by their captions as a player (or a script) would: the scene changes they lead
// to, once however often they are pressed, the level select's pages from the player record,
// the reset question, the bestiary's known and hidden types and their card, and the music
// that goes on or restarts between them. The placement rules are checked as pure functions.

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/BattleFixture.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/StateDump.h"
#include "game/menus/QBBestiaryMenu.h"
#include "game/menus/QBLevelSelectLayout.h"
#include "game/menus/QBLevelSelectMenu.h"
#include "game/menus/QBMainMenu.h"
#include "game/menus/QBMenuKit.h"
#include "game/menus/QBMenuNotice.h"
#include "game/menus/QBMenuRelayout.h"
#include "game/menus/QBMenuWindowSlot.h"
#include "game/menus/QBPlayWindow.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Helper.h"
#include "game/services/ox/HelperDialogHandlers.h"
#include "game/services/ox/SWProfile.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBSettingsWindow.h"
#include "game/ui/hud/QBEnemyInfoWindow.h"
#include "support/LayoutChecks.h"

namespace battle_test {
namespace {

using testing_support::collectLabels;
using testing_support::inside;
using testing_support::overlap;

using Status = QBLevelInfo::LevelStatus;
using Layout = QBLevelSelectLayout;

// Runs one menu at a time in the director. A test prepares the player record, calls run() with a
// scene, then alternates press() with checks on content(), the settings, the record or what the
// backend was asked to play. The record has to be ready before run() where the menu reads it while
// being built.
class MenuTest : public BattleTest {
protected:
    explicit MenuTest(eng::Size visible = {800, 480}) : BattleTest(visible) {}

    void SetUp() override {
        BattleTest::SetUp();
        // The helper is one shared object that outlasts a test, so a question left open could
        // reach into the next one. It is given Button2, the "No" of the reset question, both here
        // and in TearDown.
        ox::Helper::shared()->onDialogBoxCallback(ox::Helper::DialogBoxButton2);
        auto& cache = eng::TextureCache::instance();
        for (const char* name :
             {"title/bg.jpg", "title/star.png", "title/mothership.png", "title/ships.png",
              "title/turrets.png", "title/title.png", "bg_blue.jpg", "background_down.png",
              "gui/perfect.png", "gui/new.png"}) {
            // Plain textures registered under the names the menus ask for, so no picture files are
            // needed.
            cache.addTexture(name, ui_test::whiteTexture(64, 32));
        }
        cache.addTexture("gui/level_select.png", ui_test::whiteTexture(105, 28));
        // Sized to be cut into 24 cells of 20 across and two rows of 12. The bestiary test relies
        // on this: a hidden type's icon starts at y 12, a known one's at 0.
        cache.addTexture(QBBestiaryMenu::kPictures, ui_test::whiteTexture(24 * 20, 2 * 12));
        // The two tracks, so that the music can be heard starting.
        m_dir = std::filesystem::temp_directory_path() /
                ("ow_menu_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The process id and the test's name in the path keep tests that run at the same time out
        // of each other's folders. The tracks need only exist under the right names; their content
        // is three letters, not sound.
        std::filesystem::create_directories(m_dir / "sound");
        for (const char* track : {"music_menu", "music_level"}) {
            std::ofstream(m_dir / "sound" / (std::string(track) + ".ogg")) << "ogg";
        }
        eng::FileUtils::instance().addSearchPath(m_dir.string());
    }
    void TearDown() override {
        ox::Helper::shared()->onDialogBoxCallback(ox::Helper::DialogBoxButton2);
        // The base fixture is torn down first, so a track looked up during that step is still
        // there. Only then does the folder go.
        BattleTest::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    void run(eng::Scene* scene) {
        // The frame after the call lets the director take the scene up, so content() and press()
        // can be used as soon as run() returns.
        eng::Director::instance().runWithScene(scene);
        frames(1);
    }
    template <typename T = QBScene>
    T* content() const {
        // Gives nullptr both when no game scene is running and when the running one is of another
        // class. Tests use it that way, as a check on which scene is up as well as to reach it.
        return dynamic_cast<T*>(QBScene::contentOf(eng::Director::instance().runningScene()));
    }
    std::string sceneName() const { return content() ? content()->className() : "none"; }

    // The first visible, enabled control captioned `caption`, or nullptr.
    static eng::Control* control(const std::string& caption) {
        // A control that is shown but disabled is skipped like a missing one. A test that expects
        // no control here therefore says "cannot be pressed", not "is not drawn".
        for (eng::Control* c : StateDump::visibleControls()) {
            if (c->caption() == caption && c->touchable()) {
                return c;
            }
        }
        return nullptr;
    }
    // Taps `caption` `times` times within one frame; false when it is not on screen.
    bool press(const std::string& caption, int times = 1) {
        eng::Control* c = control(caption);
        if (!c) {
            return false;
        }
        // The box is copied before the taps go out, because the frame that handles them may
        // replace the scene and the control with it. All taps are sent before that one frame, so
        // `times` = 2 is a double tap that arrives before the menu has had a frame to react.
        const eng::Rect box = c->worldBoundingBox();
        for (int i = 0; i < times; ++i) {
            backend.tap({box.midX(), box.midY()});
        }
        frames(1);
        return true;
    }

    static void setStatus(int pack, int index, int status) {
        // Writes the store directly, under the same level name that status() looks up through the
        // player record. This gives a level any rating without playing it.
        eng::KeyValueStore::instance().setInteger(QBLevelsHelper::getLevelName(pack, index),
                                                  status);
    }
    static int status(int pack, int index) {
        return QBPlayerInfo::instance()->levelStatus(QBLevelsHelper::getLevelName(pack, index));
    }
    // A player who has started a game, so that the level select leaves the record alone.
    static void startedGame() {
        QBPlayerInfo* player = QBPlayerInfo::instance();
        // The two reads come after newGame() and their results are dropped: they are made for what
        // reading the stocks does to the record. Call this before setStatus(), so that the new
        // game cannot overwrite the statuses a test wants.
        player->newGame();
        player->meteors();
        player->mines();
    }

    // Being a member, it exists before SetUp runs and until after TearDown, so a question can be
    // answered at any point of a test.
    ox::HelperDialogHandlers dialogs;

private:
    std::filesystem::path m_dir;
};

// ------------------------------------------------------------------------------- placement

TEST(MenuPlacement, LevelButtonsStandInRowsOfFourWithATenPacksLastRowCentred) {
    // At 800 wide the four columns stand a fifth of the width apart: 160, 320, 480 and 640. Index
    // 7 is column 3 of the second row. Indices 8 and 9 are alone in the third row, so they stand
    // 80 either side of the middle, at 320 and 480.
    const struct {
        int index;
        eng::Vec2 at;
    } cases[] = {{0, {160, -100}}, {3, {640, -100}}, {4, {160, -200}},
                 {7, {640, -200}}, {8, {320, -300}}, {9, {480, -300}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Layout::levelAt(c.index, 800, 100), c.at) << c.index;
    }
    // The paging buttons' two and a half heights come off the screen before the rows divide it.
    EXPECT_FLOAT_EQ(Layout::rowSpacing(480, 35, 2), (480 - 175) / 3.f);
}

TEST(MenuPlacement, TheBackgroundCoversTheScreenByAWholeFactor) {
    // The larger of the two screen-to-picture ratios is rounded up, so that neither side is left
    // uncovered. For 480x320 on 1280x720 the ratios are 2.67 and 2.25, which gives 3; for 1000x100
    // on 800x480 they are 0.8 and 4.8, which gives 5.
    const struct {
        eng::Size picture, screen;
        int factor;
    } cases[] =
        {
            {{480, 320}, {480, 320}, 1},   {{480, 320}, {1280, 720}, 3},
            {{480, 320}, {800, 480}, 2},   {{1000, 100}, {800, 480}, 5},
            {{2000, 1500}, {800, 480}, 2},  // already larger: the smaller ratio's whole part
        };
    for (const auto& c : cases) {
        EXPECT_EQ(Layout::backgroundScale(c.picture, c.screen), c.factor)
            << c.picture.width << "x" << c.picture.height;
    }
}

TEST(MenuPlacement, StarsAreEarnedLeftToRightAndPerfectEarnsAllThree) {
    const struct {
        int status;
        bool left, middle, right;  // greyed
    } cases[] = {{Status::OneStar, false, true, true},
                 {Status::TwoStars, false, false, true},
                 {Status::ThreeStars, false, false, false},
                 {Status::Perfect, false, false, false}};
    for (const auto& c : cases) {
        // With stars 16 wide the outer two stand one and a half widths from the middle, at -24 and
        // 24. The positions are checked once below, for the perfect rating; this loop looks only
        // at which stars are greyed.
        const auto stars = Layout::stars(c.status, {16, 16});
        EXPECT_EQ(stars[0].greyed, c.left) << c.status;
        EXPECT_EQ(stars[1].greyed, c.middle) << c.status;
        EXPECT_EQ(stars[2].greyed, c.right) << c.status;
    }
    const auto stars = Layout::stars(Status::Perfect, {16, 16});
    EXPECT_EQ(stars[0].at, eng::Vec2(-24, 0));
    EXPECT_EQ(stars[1].at, eng::Vec2(0, -8)) << "the middle star hangs half a star lower";
    EXPECT_EQ(stars[2].at, eng::Vec2(24, 0));
    // Unlocked means open to play but not yet won, so it must not count as a win any more than
    // Locked does.
    EXPECT_FALSE(Layout::isWon(Status::Unlocked));
    EXPECT_FALSE(Layout::isWon(Status::Locked));
}

TEST(MenuPlacement, BestiaryCellsAndGrid) {
    // A sheet whose width is not a multiple of 24 cells: cells are whole pixels.
    EXPECT_EQ(QBBestiaryMenu::pictureRect({490, 25}, 0, true), eng::Rect(0, 0, 20, 12));
    // 490 / 24 is 20.4 and 25 / 2 is 12.5, both cut down to whole pixels: cells of 20 by 12. Type
    // 11 therefore starts at x = 11 * 20 = 220, and being unknown it is taken from the second row,
    // at y = 12.
    EXPECT_EQ(QBBestiaryMenu::pictureRect({490, 25}, 11, false), eng::Rect(220, 12, 20, 12));
    // Columns stand at fifths of the width and rows at quarters of the height, counted from the
    // top: 360, 240, 120. Index 7 is the last of the first two rows of four, and index 8 starts
    // the third row.
    EXPECT_EQ(QBBestiaryMenu::buttonAt({800, 480}, 0), eng::Vec2(160, 360));
    EXPECT_EQ(QBBestiaryMenu::buttonAt({800, 480}, 7), eng::Vec2(640, 240));
    EXPECT_EQ(QBBestiaryMenu::buttonAt({800, 480}, 8), eng::Vec2(160, 120));
}

TEST(MenuPlacement, LevelButtonsAreDrawnAtWholeScalesWithTheNumberClearOfThePadlock) {
    constexpr eng::Size kPicture{51, 28};
    constexpr eng::Size kPadlock{14, 20};
    // The button scales of the screens: 390 and 480 high (1), 720 and 1080; and the design's
    // 2 x 0.65 at 480 high, which still lays the cell out at whole scales.
    for (float scale : {1.f, 1.3f, 2.f, 3.f}) {
        SCOPED_TRACE("button scale " + std::to_string(scale));
        const Layout::Cell open = Layout::cell(scale, false, kPicture, kPadlock);
        const Layout::Cell locked = Layout::cell(scale, true, kPicture, kPadlock);
        // At least the 1.3 the picture was drawn at, and never more than one step above it.
        EXPECT_GE(open.pictureScale, 1.3f * scale - 0.01f);
        // Together the two bounds leave a single whole number for each scale tried. Scale 1 allows
        // 1.3 to 2.3, so 2; scale 1.3 allows 1.69 to 2.69, again 2; scale 2 gives 3 and scale 3
        // gives 4.
        EXPECT_LT(open.pictureScale, 1.3f * scale + 1);
        EXPECT_EQ(open.picture.size, eng::Size(kPicture.width * open.pictureScale,
                                               kPicture.height * open.pictureScale));
        EXPECT_GE(open.touch.width, QBMenuKit::kMinTouch);
        EXPECT_GE(open.touch.height, QBMenuKit::kMinTouch);
        EXPECT_EQ(open.number, eng::Vec2(open.picture.midX(), open.picture.midY()));
        // An open level has no padlock, which the layout reports as an empty size; the number then
        // takes the middle of the picture.
        EXPECT_EQ(open.padlock.size, eng::Size(0, 0));
        // Locked: the padlock on the picture a third of its width right of centre, and the
        // widest number ("10", two glyphs of 8) between the picture's left edge and it.
        const eng::Rect lock = locked.padlock;
        EXPECT_FLOAT_EQ(lock.midX(), locked.picture.midX() + locked.picture.size.width / 3);
        EXPECT_GE(lock.minX(), locked.picture.minX());
        EXPECT_LE(lock.maxX(), locked.picture.maxX());
        EXPECT_GE(lock.minY(), locked.picture.minY());
        EXPECT_LE(lock.maxY(), locked.picture.maxY());
        // Two glyphs of 8 are 16 wide, so half of that, at the number's own scale, lies on each
        // side of its centre. The right edge is compared with the padlock's left edge: the two may
        // touch but not overlap.
        const float halfNumber = 8.f * locked.numberScale;
        EXPECT_GE(locked.number.x - halfNumber, locked.picture.minX());
        EXPECT_LE(locked.number.x + halfNumber, lock.minX());
    }
}

TEST(MenuPlacement, TouchAreasGrowToAFingertipAroundTheirArt) {
    const struct {
        eng::Size art;
        float screenScale;
        eng::Size touch;
    } cases[] = {
        {{45, 22}, 1, {45, 44}},     // a text button on a phone: higher only
        {{40, 40}, 1, {44, 44}},     // a switch: both ways
        {{40, 40}, 0.5f, {88, 88}},  // in its own units when drawn smaller
        {{71, 35}, 2, {71, 35}},     // already large enough on screen
    };
    // The wanted size is 44 on the screen, so it is divided by the scale the art is drawn at: at
    // 0.5 it becomes 88. Each side is raised on its own and never lowered, which is why 45x22
    // keeps its width and 71x35 at scale 2 keeps both.
    for (const auto& c : cases) {
        EXPECT_EQ(QBMenuKit::touchSize(c.art, c.screenScale), c.touch);
    }
    // Rounds to the nearest whole number: 0.61 goes up to 1, 1.6875 up to 2, and 1.125 down to 1.
    EXPECT_EQ(QBMenuKit::wholeScale(0.61f), 1);
    EXPECT_EQ(QBMenuKit::wholeScale(1.6875f), 2);
    EXPECT_EQ(QBMenuKit::wholeScale(1.125f), 1);
}

TEST(MenuPlacement, WindowsAndBestiaryButtonsShrinkByWholeStepsOnlyToFit) {
    // The play window's panel with its two captions at scale 2.
    constexpr eng::Size kPlayPanel{396, 147};
    // At scale 2 the panel is 792 wide on a screen of 800. The 8 left over is not counted as
    // enough room, so the scale drops a step.
    EXPECT_EQ(QBMenuWindowSlot::windowScale({800, 480}, kPlayPanel, 2), 1) << "would leave it";
    EXPECT_EQ(QBMenuWindowSlot::windowScale({1280, 720}, kPlayPanel, 2), 2);
    EXPECT_EQ(QBMenuWindowSlot::windowScale({1920, 1080}, kPlayPanel, 3), 3);
    EXPECT_EQ(QBMenuWindowSlot::windowScale({400, 200}, kPlayPanel, 1), 1) << "never below 1";
    // Bestiary buttons 100 wide, one a fifth of the width apart.
    EXPECT_EQ(QBBestiaryMenu::enemyButtonScale({960, 540}, 2), 1) << "200 wide on a 192 pitch";
    // A fifth of 1280 is 256, so buttons 200 wide keep scale 2; a fifth of 800 is only 160, so
    // they drop to 1.
    EXPECT_EQ(QBBestiaryMenu::enemyButtonScale({1280, 720}, 2), 2);
    EXPECT_EQ(QBBestiaryMenu::enemyButtonScale({800, 480}, 2), 1);
}

TEST(MenuPlacement, OnlyAScreenExactly480HighDrawsTheButtonsSmaller) {
    EXPECT_EQ(QBMenuKit::buttonScale({800, 480}, 2), 1) << "2 x 0.65, whole";
    // One unit more in height and the reduction no longer applies: the test is for equality with
    // 480, not for screens up to that height.
    EXPECT_FLOAT_EQ(QBMenuKit::buttonScale({800, 481}, 2), 2);
    EXPECT_FLOAT_EQ(QBMenuKit::buttonScale({1280, 720}, 2), 2);
    const QBMainMenu::Layout at = QBMainMenu::layout({800, 480}, 2);
    // The two switches stand 60 either side of x = 700, and the bestiary button is centred below
    // them.
    EXPECT_EQ(at.sound, eng::Vec2(640, 180));
    EXPECT_EQ(at.music, eng::Vec2(760, 180));
    EXPECT_EQ(at.bestiary, eng::Vec2(700, 120));
}

// ------------------------------------------------------------------------------- main menu

// A phone turned under a menu: the menu is made again for the new size, once; a battle keeps its
// layout.
TEST_F(MenuTest, AMenuIsLaidOutAgainForANewVisibleSizeAndABattleIsNot) {
    // Functions rather than scenes, because each menu must be built after the backend has been
    // resized; a scene made earlier would be laid out for the wrong size.
    const struct {
        eng::Scene* (*scene)();
        const char* name;
    } menus[] = {{&QBMainMenu::scene, "QBMainMenu"},
                 {&QBLevelSelectMenu::scene, "QBLevelSelectMenu"},
                 {&QBBestiaryMenu::scene, "QBBestiaryMenu"}};
    startedGame();
    for (const auto& menu : menus) {
        backend.resize({800, 480});
        run(menu.scene());
        EXPECT_FALSE(QBMenuRelayout::follow()) << "laid out for the size it has";
        backend.resize({480, 800});
        // follow() returns true when it has set a new menu going. That menu becomes the running
        // scene only with the next frame, so a second call before then must not start another.
        EXPECT_TRUE(QBMenuRelayout::follow()) << menu.name;
        EXPECT_FALSE(QBMenuRelayout::follow()) << "once, while the new menu is on its way";
        frames(1);
        EXPECT_EQ(sceneName(), menu.name);
        // The class name alone could not tell the new menu from the old one; the scene's size
        // shows that it was built for the turned screen.
        EXPECT_EQ(eng::Director::instance().runningScene()->contentSize(), eng::Size(480, 800));
        EXPECT_FALSE(QBMenuRelayout::follow());
    }
    backend.resize({800, 480});
    run(QBLevel::scene(0, 0));
    backend.resize({480, 800});
    // The same turn under a battle must change nothing, since a rebuilt scene would lose the game
    // in progress.
    EXPECT_FALSE(QBMenuRelayout::follow());
    frames(1);
    EXPECT_EQ(sceneName(), "QBLevel");
}

TEST_F(MenuTest, ThePlayWindowTakesTheMenuOverUntilItIsClosed) {
    run(QBMainMenu::scene());
    auto* menu = content<QBMainMenu>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(logged("Main_Menu"), 1);
    EXPECT_EQ(menu->playButton()->scale(), 1) << "0.65 of the gui scale at 480 high, whole";

    // Both taps land before a frame has passed, so the menu must already refuse the second one by
    // itself. Counting the play windows among its children catches a second window that the slot
    // would not show.
    ASSERT_TRUE(press(QBMainMenu::kCaptionPlay, 2));
    ASSERT_TRUE(menu->playWindow().isOpen());
    EXPECT_EQ(std::count_if(menu->children().begin(), menu->children().end(),
                            [](eng::Node* n) { return dynamic_cast<QBPlayWindow*>(n); }),
              1)
        << "a double tap opens one window";
    // The buttons may still be drawn under the window, but none may be touchable. press() would
    // refuse such a button, so the tap further down goes through tap(), which aims at the node
    // itself and shows that the touch dispatcher ignores it too.
    for (const char* caption : {QBMainMenu::kCaptionPlay, QBMainMenu::kCaptionBestiary,
                                QBMainMenu::kCaptionSound, QBMainMenu::kCaptionMusic}) {
        EXPECT_FALSE(control(caption)) << caption;
    }
    // Where "Bestiary" is, nothing happens while the window is open.
    tap(menu->bestiaryButton());
    EXPECT_EQ(sceneName(), "QBMainMenu");

    ASSERT_TRUE(press(QBWindow::kCaptionClose));
    EXPECT_FALSE(menu->playWindow().isOpen());
    // The slot owns the close button it added, so closing has to clear that along with the window.
    EXPECT_FALSE(menu->playWindow().closeButton());
    EXPECT_EQ(logged("close clicked"), 1);
    EXPECT_TRUE(control(QBMainMenu::kCaptionBestiary));
    EXPECT_TRUE(control(QBMainMenu::kCaptionPlay));
}

TEST_F(MenuTest, TheMusicSwitchStartsPushedWhenOffAndStartsTheMenuMusic) {
    // Set before the scene is built, because the switch takes its first position, and the menu its
    // silence, from the setting at that time. A pushed switch means off.
    QBAppSettings::instance()->musicEnabled(false);
    run(QBMainMenu::scene());
    auto* menu = content<QBMainMenu>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->musicSwitch()->isPushed());
    EXPECT_FALSE(menu->soundSwitch()->isPushed());
    EXPECT_EQ(backend.music(), "");
    ASSERT_TRUE(press(QBMainMenu::kCaptionMusic));
    EXPECT_TRUE(QBAppSettings::instance()->musicEnabled());
    // Switching on must start the track at once, without waiting for another scene. Only part of
    // the name is compared, as the backend is given a longer one.
    EXPECT_NE(backend.music().find("music_menu"), std::string::npos);
    ASSERT_TRUE(press(QBMainMenu::kCaptionSound));
    EXPECT_FALSE(QBAppSettings::instance()->soundEnabled());
}

// The settings window takes the menu over like the play window; what it switches holds at once,
// and the menu's own switches follow once it closes.
TEST_F(MenuTest, SettingsOpenFromTheMainMenuAndTheMenusSwitchesFollowThem) {
    run(QBMainMenu::scene());
    auto* menu = content<QBMainMenu>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(press(QBMainMenu::kCaptionSettings, 2));
    // playWindow() is the menu's single window slot and holds the settings window as well, so the
    // cast tells which of the two is open.
    auto* window = dynamic_cast<QBSettingsWindow*>(menu->playWindow().window());
    ASSERT_TRUE(window) << "a double tap opens one window";
    EXPECT_FALSE(window->closeButton()) << "the menu's window slot adds the close button";
    for (const char* caption :
         {QBMainMenu::kCaptionPlay, QBMainMenu::kCaptionBestiary, QBMainMenu::kCaptionSettings}) {
        EXPECT_FALSE(control(caption)) << caption;
    }
    QBAppSettings* settings = QBAppSettings::instance();
    ASSERT_TRUE(press(QBSettingsWindow::kCaptionSound));
    EXPECT_FALSE(settings->soundEnabled());
    // The setting is already off while the menu's own switch still shows it on. The switch is
    // brought into line when the window closes, as checked after the close below.
    EXPECT_FALSE(menu->soundSwitch()->isPushed()) << "under the window, until it closes";
    ASSERT_TRUE(press("Colour aid"));
    EXPECT_TRUE(settings->colourAid());
    // The neighbouring switch must stay as it was, which shows that the press reached only the one
    // named.
    EXPECT_FALSE(settings->calmMotion());

    ASSERT_TRUE(press(QBWindow::kCaptionClose));
    EXPECT_FALSE(menu->playWindow().isOpen());
    EXPECT_TRUE(menu->soundSwitch()->isPushed());
    EXPECT_FALSE(menu->musicSwitch()->isPushed());
    EXPECT_TRUE(control(QBMainMenu::kCaptionPlay));
    // Opened again, it shows what was switched.
    ASSERT_TRUE(press(QBMainMenu::kCaptionSettings));
    window = dynamic_cast<QBSettingsWindow*>(menu->playWindow().window());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->soundToggle()->isPushed());
    // The caption used to find a switch stays "Colour aid", while the text drawn on it also
    // carries its state on a second line.
    EXPECT_EQ(window->switchButton("Colour aid")->label()->string(), "Colour aid\non");
}

TEST_F(MenuTest, CampaignKeepsTheMenuMusicAndTheBestiaryBackRestartsIt) {
    run(QBMainMenu::scene());
    // The count of starts, not the name of the track, is what matters in this test: the same track
    // goes on playing or begins again, and only the count tells the two apart.
    ASSERT_EQ(backend.musicStarts(), 1);
    ASSERT_TRUE(press(QBMainMenu::kCaptionPlay));
    ASSERT_TRUE(press(QBPlayWindow::kCaptionCampaign, 2));
    EXPECT_EQ(sceneName(), "QBLevelSelectMenu");
    EXPECT_EQ(backend.musicStarts(), 1) << "menu to menu goes on";
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionBack, 2));
    EXPECT_EQ(sceneName(), "QBMainMenu");
    // One for the first main menu and one for the return; a third would mean that the second tap
    // on Back had built another scene.
    EXPECT_EQ(logged("Main_Menu"), 2) << "Back twice builds one main menu";
    ASSERT_TRUE(press(QBMainMenu::kCaptionBestiary, 2));
    EXPECT_EQ(sceneName(), "QBBestiaryMenu");
    EXPECT_EQ(QBAppSettings::instance()->currentSceneType(), QBAppSettings::SceneBestiary);
    EXPECT_EQ(QBAppSettings::instance()->previousSceneType(), QBAppSettings::SceneMenu);
    EXPECT_EQ(backend.musicStarts(), 1);
    ASSERT_TRUE(press(QBBestiaryMenu::kCaptionBack));
    EXPECT_EQ(sceneName(), "QBMainMenu");
    EXPECT_EQ(backend.musicStarts(), 2) << "from the bestiary the menu music starts again";
}

// ------------------------------------------------------------------------------- level select

TEST_F(MenuTest, AFreshPlayerGetsANewGameWithTheFirstLevelOpen) {
    // startedGame() is left out on purpose: the store is empty, so opening the level select has to
    // begin the new game itself.
    run(QBLevelSelectMenu::scene());
    auto* menu = content<QBLevelSelectMenu>();
    ASSERT_TRUE(menu);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    EXPECT_EQ(player->meteors(), 1);
    EXPECT_EQ(player->mines(), 2);
    EXPECT_EQ(player->healths(), 1);
    EXPECT_EQ(status(0, 0), Status::Unlocked);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(status(0, i), Status::Locked) << i;
    }
    EXPECT_EQ(menu->title()->string(), "Level zone 1");
    // The first zone has nothing before it, so its page must not offer a way back.
    EXPECT_FALSE(control(QBLevelSelectMenu::kCaptionPreviousPack));
    EXPECT_TRUE(control(QBLevelSelectMenu::kCaptionNextPack));
    EXPECT_TRUE(menu->survivalLock());
    EXPECT_EQ(menu->levelItem(9)->scale(), 1) << "drawn in screen points, at whole scales";
    // Clear of each other: the hint under the title, the grid under the hint.
    const eng::Rect hint = menu->hint()->worldBoundingBox();
    // Heights grow upwards, so "under" means that the lower item's maxY is at most the upper
    // item's minY.
    EXPECT_LE(hint.maxY(), menu->title()->worldBoundingBox().minY());
    EXPECT_LE(menu->levelItem(0)->worldBoundingBox().maxY(), hint.minY());

    // A locked level and locked survival do nothing; the open first level starts.
    ASSERT_TRUE(press("level 2"));
    // Locked buttons remain touchable, or these presses would return false. What must not happen
    // is the change of scene.
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionSurvival));
    EXPECT_EQ(sceneName(), "QBLevelSelectMenu");
    ASSERT_TRUE(press("level 1", 2));
    auto* level = content<QBLevel>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->pack(), 0);
    EXPECT_EQ(level->levelIndex(), 0);
    // One start for the menu music and one for the level; the double tap must not add a third.
    EXPECT_EQ(backend.musicStarts(), 2);
}

// Stores an older version or a hand edit may leave: the grant flags missing or stored as
// numbers. Opening the level select must keep every level, score and stock they hold.
TEST_F(MenuTest, TheLevelSelectNeverWipesAStoreThatHoldsProgress) {
    using Store = eng::KeyValueStore;
    // Each case differs only in how it leaves the grant flags. The progress itself is the same for
    // all three and is written before `flags` runs.
    const struct {
        const char* name;
        std::function<void(Store&)> flags;
    } cases[] = {
        {"both flags missing", [](Store&) {}},
        {"flags stored as 1",
         [](Store& s) {
             s.setInteger("freeMeteorsGained", 1);
             s.setInteger("freeMinesGained", 1);
             s.setInteger("freeHealthsGained", 1);
         }},
        {"flags stored as 0",
         [](Store& s) {
             s.setInteger("freeMeteorsGained", 0);
             s.setInteger("freeMinesGained", 0);
         }},
    };
    for (const auto& c : cases) {
        Store& store = Store::instance();
        store.clear();
        setStatus(0, 0, Status::ThreeStars);
        setStatus(0, 1, Status::Unlocked);
        store.setInteger("level_0_0_maxScore", 480);
        store.setInteger("meteors", 5);
        store.setInteger("mines", 7);
        c.flags(store);
        // The player record is one shared object, so it is released and read again once the store
        // is filled. Otherwise a case would go on with values held from the one before.
        QBPlayerInfo::ReleaseInstance();
        QBPlayerInfo::instance()->init();

        run(QBLevelSelectMenu::scene());
        ASSERT_TRUE(content<QBLevelSelectMenu>()) << c.name;
        QBPlayerInfo* player = QBPlayerInfo::instance();
        EXPECT_EQ(status(0, 0), Status::ThreeStars) << c.name;
        EXPECT_EQ(status(0, 1), Status::Unlocked) << c.name;
        EXPECT_EQ(player->levelMaxScore("level_0_0"), 480) << c.name;
        // The stocks are checked only where the flags say that the grants were already made. The
        // name is turned into a std::string because comparing two C strings with == would compare
        // their addresses.
        if (std::string(c.name) == "flags stored as 1") {
            // Granted already: the stocks are what the store holds, not the grants again.
            EXPECT_EQ(player->meteors(), 5) << c.name;
            EXPECT_EQ(player->mines(), 7) << c.name;
        }
    }
}

TEST_F(MenuTest, PagesShowTheRecordUnlockAcrossPacksAndEndOnTheRatingPage) {
    // Has to come first: it starts a new game, and the ratings set after it must be the ones the
    // page shows.
    startedGame();
    setStatus(0, 0, Status::Perfect);
    setStatus(0, 1, Status::TwoStars);
    setStatus(0, 2, Status::OneStar);
    setStatus(0, 9, Status::ThreeStars);
    run(QBLevelSelectMenu::scene());
    auto* menu = content<QBLevelSelectMenu>();
    ASSERT_TRUE(menu);
    // Greyed stars per level, and the badge on the perfect one only.
    const auto look = [&](int index) { return menu->levelItem(index)->children().front(); };
    const auto count = [](eng::Node* node, auto pred) {
        return std::count_if(node->children().begin(), node->children().end(), pred);
    };
    // A greyed star is recognised by its tint and the badge by its texture, which is the one SetUp
    // registered under that name.
    const auto greyed = [](eng::Node* n) {
        return dynamic_cast<eng::Sprite*>(n) && n->color() == eng::Color3B{78, 82, 113};
    };
    const auto badge = [](eng::Node* n) {
        const auto* s = dynamic_cast<eng::Sprite*>(n);
        return s && s->texture() == eng::TextureCache::instance().textureForKey("gui/perfect.png");
    };
    // Perfect greys no star and has the badge, two stars grey one, and one star greys two. Level 3
    // is locked and shows no stars at all, so it counts none, and three stars without the perfect
    // rating earn no badge.
    const struct {
        int index;
        long greyed, badges;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 2, 0}, {3, 0, 0}, {9, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(count(look(c.index), greyed), c.greyed) << c.index;
        EXPECT_EQ(count(look(c.index), badge), c.badges) << c.index;
    }

    // Winning the last level of the first zone is not yet enough: the next zone's first level is
    // still locked here and is opened when its page is turned to.
    ASSERT_EQ(status(1, 0), Status::Locked);
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionNextPack));
    EXPECT_EQ(menu->title()->string(), "Level zone 2");
    EXPECT_EQ(status(1, 0), Status::Unlocked) << "the won pack's end opens the next pack";
    EXPECT_TRUE(control(QBLevelSelectMenu::kCaptionPreviousPack));
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionNextPack));
    EXPECT_TRUE(menu->isRatingPage());
    EXPECT_EQ(menu->title()->string(), "Coming soon");
    EXPECT_FALSE(menu->levelMenu());
    EXPECT_FALSE(control(QBLevelSelectMenu::kCaptionNextPack));
    // The rating page is the platform's: the button asks for it once.
    int ratingCalls = 0;
    // Registered just before the press, so that the count can come only from this button. The
    // handler still has to return a value, and an empty one will do.
    eng::NativeBridge::instance().registerHandler(
        ox::SWProfile::kClassPath, ox::SWProfile::kOpenAppRatingPage.name,
        [&ratingCalls](const std::vector<eng::BridgeValue>&) {
            ++ratingCalls;
            return eng::BridgeValue{};
        });
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionRate));
    // The bridge outlives the test and the handler holds a reference to the local counter, so it
    // must be removed before the counter goes out of scope.
    eng::NativeBridge::instance().unregisterHandler(ox::SWProfile::kClassPath,
                                                    ox::SWProfile::kOpenAppRatingPage.name);
    EXPECT_EQ(ratingCalls, 1);
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionPreviousPack));
    EXPECT_FALSE(menu->ratingPage());
    EXPECT_EQ(menu->title()->string(), "Level zone 2");
    ASSERT_TRUE(press("level 1"));
    ASSERT_TRUE(content<QBLevel>());
    // Captions count within a zone, so "level 1" on the second page has to start pack 1, not pack
    // 0.
    EXPECT_EQ(content<QBLevel>()->pack(), 1);
}

TEST_F(MenuTest, ResetAsksOnceAndOnlyYesResetsTheProgress) {
    startedGame();
    setStatus(0, 0, Status::ThreeStars);
    setStatus(0, 1, Status::Unlocked);
    run(QBLevelSelectMenu::scene());
    // Two taps within one frame, then another a frame later. The first pair catches a guard that
    // is set too late, the third press one that is dropped while the question is still open.
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionReset, 2));
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionReset));
    EXPECT_EQ(backend.messageBoxesShown(), 1) << "one question however often Reset is pressed";
    EXPECT_EQ(backend.lastMessageBox().message, QBLevelSelectMenu::kResetQuestion);

    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton2));  // No
    // The answer is followed by a frame, so that a change of scene, if it caused one, would have
    // taken place before the checks.
    frames(1);
    EXPECT_EQ(status(0, 1), Status::Unlocked);
    EXPECT_EQ(status(0, 0), Status::ThreeStars);

    // Kept only to compare addresses. Once "Yes" has replaced the scene the pointer must not be
    // followed.
    const QBLevelSelectMenu* before = content<QBLevelSelectMenu>();
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionReset));
    EXPECT_EQ(backend.messageBoxesShown(), 2) << "asked again once answered";
    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton1));  // Yes
    frames(1);
    EXPECT_EQ(status(0, 0), Status::Unlocked);
    EXPECT_EQ(status(0, 1), Status::Locked);
    ASSERT_TRUE(content<QBLevelSelectMenu>());
    EXPECT_NE(content<QBLevelSelectMenu>(), before) << "a fresh page";
    // The fresh page is still a menu, so the music goes on instead of starting again.
    EXPECT_EQ(backend.musicStarts(), 1);
}

TEST_F(MenuTest, AResetAnsweredAfterLeavingTheLevelSelectResetsNothing) {
    startedGame();
    setStatus(0, 1, Status::Unlocked);
    run(QBLevelSelectMenu::scene());
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionReset));
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionBack));
    ASSERT_EQ(sceneName(), "QBMainMenu");
    // The question was asked by a scene that is gone by now. Its "Yes" must neither touch the
    // record nor bring the level select back.
    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton1));
    frames(1);
    EXPECT_EQ(sceneName(), "QBMainMenu");
    EXPECT_EQ(status(0, 1), Status::Unlocked);
}

TEST_F(MenuTest, SurvivalOpensOnceTheTenthLevelIsUnlocked) {
    startedGame();
    // Unlocked is enough; the tenth level need not be won. Without this line the lock would be
    // shown, as it is for a fresh player.
    setStatus(0, 9, Status::Unlocked);
    run(QBLevelSelectMenu::scene());
    auto* menu = content<QBLevelSelectMenu>();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->survivalLock());
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionSurvival, 2));
    ASSERT_TRUE(content<QBLevel>());
    EXPECT_TRUE(content<QBLevel>()->freeMode());
}

// ------------------------------------------------------------------------------- bestiary

TEST_F(MenuTest, TheBestiaryShowsOnlyTheTypesMetAndTheirCards) {
    // The known index is the highest type met, and -1 stands for none. First all types are hidden;
    // then, with 4 learnt, types 0 to 4 are open and the rest stay hidden.
    const struct { int known; } cases[] = {{-1}, {4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("known " + std::to_string(c.known));
        if (c.known >= 0) {
            QBPlayerInfo::instance()->learnEnemy(c.known);
        }
        run(QBBestiaryMenu::scene());
        auto* menu = content<QBBestiaryMenu>();
        ASSERT_TRUE(menu);
        for (int type = 0; type < QBEnemy::kTypesCount; ++type) {
            QBEnemyButton* button = menu->enemyButton(type);
            ASSERT_TRUE(button) << type;
            EXPECT_EQ(button->isKnown(), type <= c.known) << type;
            EXPECT_EQ(button->isEnabled(), type <= c.known) << type;
            EXPECT_EQ(button->icon()->textureRect().origin.y, type <= c.known ? 0 : 12) << type;
        }
        // A hidden type does nothing.
        tap(menu->enemyButton(c.known + 1));
        // The tap went to the first hidden type, 0 in the first round and 5 in the second, which
        // is the nearest to the limit and so the one an off-by-one would open.
        EXPECT_FALSE(menu->card().isOpen());
    }

    auto* menu = content<QBBestiaryMenu>();
    ASSERT_TRUE(press("enemy 3", 2));
    ASSERT_TRUE(menu->card().isOpen());
    auto* card = dynamic_cast<QBEnemyInfoWindow*>(menu->card().window());
    ASSERT_TRUE(card);
    // Captions count from 1 and types from 0, so "enemy 3" is type 2.
    EXPECT_EQ(card->enemy()->type(), 2);
    EXPECT_EQ(logged(QBEnemyInfoWindow::kLoggedEvent), 1) << "one card for a double tap";
    EXPECT_TRUE(menu->card().dimmer());
    for (int type = 0; type < QBEnemy::kTypesCount; ++type) {
        EXPECT_FALSE(menu->enemyButton(type)->isEnabled()) << type;
    }
    // No recorder is passed, because only the open window is of interest here and not the events.
    EXPECT_EQ(StateDump::capture(nullptr)["window"],
              (StateDump::Json{{"class", "QBEnemyInfoWindow"}, {"tag", 11}}));

    // Met in the meantime: closing reads the known index again.
    QBPlayerInfo::instance()->learnEnemy(6);
    ASSERT_TRUE(press(QBWindow::kCaptionClose));
    EXPECT_FALSE(menu->card().isOpen());
    EXPECT_FALSE(menu->card().dimmer());
    for (int type = 0; type < QBEnemy::kTypesCount; ++type) {
        // Types 5 and 6 were hidden when the card opened. A menu that merely put its buttons back
        // as they were would leave those two disabled.
        EXPECT_EQ(menu->enemyButton(type)->isEnabled(), type <= 6) << type;
    }
}

// ------------------------------------------------------------------------------- layout

// Every menu scene and window at the six screens, and at a phone held sideways: every control
// and label lies on screen (and a window's inside its panel), titles are centred, no two
// tappable areas overlap, and on the phone every tappable area is a fingertip wide and high.
class MenuScreenTest : public MenuTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    // The size goes to the base constructor so that the screen already has it when SetUp and the
    // scenes run.
    MenuScreenTest() : MenuTest(GetParam()) {}

    static std::string spans(const eng::Rect& r) {
        std::ostringstream out;
        out << "(" << int(r.minX()) << ".." << int(r.maxX()) << ", " << int(r.minY()) << ".."
            << int(r.maxY()) << ")";
        return out.str();
    }

    // The checks on the scene on screen; `panel` is the open window's panel, if any.
    void checkScreen(const std::string& where, const eng::Node* panel = nullptr) {
        SCOPED_TRACE(where);
        const eng::Size v = GetParam();
        const eng::Rect screen{0, 0, v.width, v.height};
        // Of the sizes used below only 844x390 is this low, so the fingertip checks run for that
        // one alone.
        const bool phone = v.height < 400;
        std::vector<eng::Rect> tappable;
        std::vector<std::string> names;
        for (const eng::Control* c : StateDump::visibleControls()) {
            const eng::Rect box = c->worldBoundingBox();
            EXPECT_TRUE(inside(screen, box)) << c->caption() << " " << spans(box);
            // A disabled control still has to lie on the screen, but it cannot take a touch, so it
            // has no part in the size and overlap checks.
            if (!c->touchable()) {
                continue;
            }
            if (phone) {
                // The bigger areas stop at the screen's edge, never below the fingertip.
                constexpr float kSlack = 0.01f;
                // An area cut off by the screen's edge may be smaller than the wanted size, but
                // only in the direction of that edge, and not below the basic fingertip. The small
                // slack absorbs rounding in the world coordinates.
                const bool edgeX = box.minX() < kSlack || box.maxX() > v.width - kSlack;
                const bool edgeY = box.minY() < kSlack || box.maxY() > v.height - kSlack;
                const float want = QBMenuKit::minTouch() - kSlack;
                const float least = QBMenuKit::kMinTouch - kSlack;
                EXPECT_GE(box.size.width, edgeX ? least : want) << c->caption();
                EXPECT_GE(box.size.height, edgeY ? least : want) << c->caption();
            }
            // Each area is compared with those already accepted, so every pair is looked at once.
            for (size_t i = 0; i < tappable.size(); ++i) {
                EXPECT_FALSE(overlap(tappable[i], box))
                    << c->caption() << " " << spans(box) << " overlaps " << names[i] << " "
                    << spans(tappable[i]);
            }
            tappable.push_back(box);
            names.push_back(c->caption());
        }
        std::vector<const eng::Label*> labels;
        // With a window open the labels are taken from the panel's parent, so the menu's own
        // labels underneath are not held to the panel's bounds. Without one they come from the
        // whole scene.
        collectLabels(panel ? panel->parent() : content(), labels);
        // An empty list would pass every check below without testing anything.
        EXPECT_FALSE(labels.empty()) << "nothing to check";
        for (const eng::Label* label : labels) {
            const eng::Rect box = label->worldBoundingBox();
            EXPECT_TRUE(inside(screen, box)) << label->string() << " " << spans(box);
            if (panel) {
                EXPECT_TRUE(inside(panel->worldBoundingBox(), box))
                    << label->string() << " " << spans(box) << " outside the panel "
                    << spans(panel->worldBoundingBox());
            }
        }
    }
    static void expectCentred(const eng::Node* node, float x) {
        // In a helper, ASSERT leaves only the helper: the failure is recorded, the null node is
        // not touched, and the calling test goes on.
        ASSERT_TRUE(node);
        EXPECT_NEAR(node->worldBoundingBox().midX(), x, 0.5f);
    }

    // A player with levels won at several ratings and every ship met, on the main menu once
    // its title has risen: the menus show stars, badges, padlocks and the whole bestiary.
    void seasonedPlayerOnTheMainMenu() {
        startedGame();
        setStatus(0, 0, Status::Perfect);
        setStatus(0, 1, Status::TwoStars);
        setStatus(0, 2, Status::Unlocked);
        // The last type's index makes all types known, since each type up to the known index
        // counts as met.
        QBPlayerInfo::instance()->learnEnemy(QBEnemy::kTypesCount - 1);
        run(QBMainMenu::scene());
        // Long enough for the title to come to rest, so the boxes are measured at their final
        // places.
        frames(200);
    }

    // Every scene and window the menus show, checked by checkScreen.
    void checkEveryMenu() {
        const float middle = GetParam().width / 2;
        seasonedPlayerOnTheMainMenu();
        checkScreen("main menu");
        ASSERT_TRUE(press(QBMainMenu::kCaptionSettings));
        auto* settingsMenu = content<QBMainMenu>();
        ASSERT_TRUE(settingsMenu && settingsMenu->playWindow().isOpen());
        auto* settings = dynamic_cast<QBSettingsWindow*>(settingsMenu->playWindow().window());
        ASSERT_TRUE(settings);
        expectCentred(settings->panel(), middle);
        checkScreen("settings window", settings->panel());
        // The settings and play windows share the menu's one slot, and the Play button is disabled
        // while either is open. This one has to be closed before the next can be opened.
        ASSERT_TRUE(press(QBWindow::kCaptionClose));
        ASSERT_TRUE(press(QBMainMenu::kCaptionPlay));
        auto* menu = content<QBMainMenu>();
        ASSERT_TRUE(menu && menu->playWindow().isOpen());
        auto* play = dynamic_cast<QBPlayWindow*>(menu->playWindow().window());
        ASSERT_TRUE(play);
        expectCentred(play->panel(), middle);
        checkScreen("play window", play->panel());

        run(QBLevelSelectMenu::scene());
        auto* levels = content<QBLevelSelectMenu>();
        ASSERT_TRUE(levels);
        expectCentred(levels->title(), middle);
        expectCentred(levels->hint(), middle);
        checkScreen("level select");
        ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionNextPack));
        checkScreen("level select, second zone");

        run(QBBestiaryMenu::scene());
        checkScreen("bestiary");
        // The first and the last type, which stand for both ends of the bestiary grid.
        for (int type : {0, QBEnemy::kTypesCount - 1}) {
            auto* bestiary = content<QBBestiaryMenu>();
            ASSERT_TRUE(press("enemy " + std::to_string(type + 1)));
            auto* card = dynamic_cast<QBEnemyInfoWindow*>(bestiary->card().window());
            ASSERT_TRUE(card);
            expectCentred(card->panel(), middle);
            ASSERT_TRUE(card->picture());
            EXPECT_TRUE(
                inside(card->panel()->worldBoundingBox(), card->picture()->worldBoundingBox()))
                << "the ship stays inside the card";
            checkScreen("enemy card " + std::to_string(type), card->panel());
            // While a card is open the enemy buttons are disabled, so the next round could not
            // press its own.
            ASSERT_TRUE(press(QBWindow::kCaptionClose));
        }
    }
};

TEST_P(MenuScreenTest, MenusLieOnScreenCentredWithoutOverlapsAndFingertipTargets) {
    checkEveryMenu();
}

// With the bigger touch areas every target grows to the larger fingertip, and still none
// overlaps another.
TEST_P(MenuScreenTest, BiggerTouchAreasStillLieApart) {
    // Set before any scene is built, so that each menu is laid out with the larger areas.
    // checkScreen follows the setting through minTouch().
    QBAppSettings::instance()->largeTouch(true);
    checkEveryMenu();
    // Put back so that the setting is not carried further. A failed ASSERT inside checkEveryMenu()
    // returns only from there, so this line is reached all the same.
    QBAppSettings::instance()->largeTouch(false);
}

// Pixel art keeps its pixels square and even only at whole-number scales: every picture of
// the menu scenes and their windows, and every text, is drawn at a whole scale on screen (its
// own scale times its ancestors'). Stretched frames (nine-slices, the solid dimmer) have no
// pixel columns to keep and are left out.
class MenuScaleTest : public MenuScreenTest {
protected:
    struct Offender {
        std::string what;
        float x, y;
    };
    // Allows an error of a thousandth from multiplying scales. The lower bound turns away zero,
    // which is whole as well but draws nothing, and negative scales.
    static bool whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f && v > 0.5f; }
    // Goes down the tree with the scale gathered so far. sx and sy are copies, so siblings do not
    // affect each other. A container is never reported itself, but its scale still counts: 0.5
    // above a sprite of scale 2 gives 1 and passes, while 1.5 above a sprite of scale 1 is
    // reported.
    static void collect(const eng::Node* node, float sx, float sy, std::vector<Offender>& out) {
        if (!node->isVisible()) {
            return;
        }
        sx *= node->scaleX();
        sy *= node->scaleY();
        // Returns without looking at the children, so nothing placed under a stretched frame is
        // checked.
        if (dynamic_cast<const eng::NineSliceSprite*>(node)) {
            return;
        }
        std::string what;
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
            const eng::Texture* t = sprite->texture();
            // The test for a texture comes first: if the solid rectangle were not in the cache,
            // the lookup could also be null, and a sprite without a texture would be mistaken for
            // the dimmer.
            if (t && t == eng::TextureCache::instance().textureForKey(QBUiArt::kRect)) {
                return;
            }
            what = "sprite " + (t ? std::to_string(int(t->pixelSize().width)) + "x" +
                                        std::to_string(int(t->pixelSize().height))
                                  : std::string("?"));
        } else if (const auto* label = dynamic_cast<const eng::Label*>(node)) {
            what = "label \"" + label->string() + "\"";
        }
        if (!what.empty() && !(whole(sx) && whole(sy))) {
            out.push_back({what, sx, sy});
        }
        if (dynamic_cast<const eng::Label*>(node)) {
            return;  // its glyphs are its own
        }
        for (const eng::Node* child : node->children()) {
            collect(child, sx, sy, out);
        }
    }
    void expectWholeScales(const std::string& where) {
        SCOPED_TRACE(where);
        std::vector<Offender> found;
        collect(eng::Director::instance().runningScene(), 1, 1, found);
        // Reports each offender as a failure of its own and carries on, so one run lists
        // everything on the screen that is drawn unevenly.
        for (const Offender& o : found) {
            ADD_FAILURE() << o.what << " at " << o.x << " x " << o.y;
        }
    }
};

TEST_P(MenuScaleTest, MenuArtIsDrawnAtWholeScales) {
    seasonedPlayerOnTheMainMenu();
    expectWholeScales("main menu");
    ASSERT_TRUE(press(QBMainMenu::kCaptionPlay));
    expectWholeScales("play window");

    run(QBLevelSelectMenu::scene());
    expectWholeScales("level select");
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionNextPack));
    // The first press leads to the second zone and this one to the rating page.
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionNextPack));
    expectWholeScales("rating page");

    run(QBBestiaryMenu::scene());
    expectWholeScales("bestiary");
    ASSERT_TRUE(press("enemy 1"));
    expectWholeScales("enemy card");
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScaleTest,
                         ::testing::Values(eng::Size{800, 480}, eng::Size{960, 540},
                                           eng::Size{1280, 720}, eng::Size{1920, 1080},
                                           eng::Size{2340, 1080}, eng::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             // The suffix makes test names such as 800x480. It has to differ for
                             // each size, and only letters, digits and underscores may be used in
                             // it.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

// Instantiated apart from the scale test, as each suite takes its own list of sizes. This list
// adds 844x390, the phone held sideways.
INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenTest,
                         ::testing::Values(eng::Size{800, 480}, eng::Size{960, 540},
                                           eng::Size{1280, 720}, eng::Size{1920, 1080},
                                           eng::Size{2340, 1080}, eng::Size{1024, 768},
                                           eng::Size{844, 390}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

// ------------------------------------------------------------------------------- notices

TEST_F(MenuTest, TappingALockedLevelOrSurvivalSaysWhatUnlocksIt) {
    startedGame();
    run(QBLevelSelectMenu::scene());
    const auto shown = [](const std::string& text) {
        // Looks for a visible label whose whole text matches, line break included; part of a
        // notice would not be found.
        const auto labels = StateDump::visibleLabels();
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    };
    ASSERT_TRUE(press("level 3"));
    EXPECT_TRUE(shown("Win level 2\nto unlock level 3"));
    EXPECT_TRUE(content<QBLevelSelectMenu>()) << "a locked level starts nothing";
    // A second notice replaces the first.
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionSurvival));
    // Winning level 9 unlocks the tenth level, and that is what opens survival, so the notice
    // names the win the player needs.
    EXPECT_TRUE(shown("Win level 9 of zone 1\nto unlock survival"));
    EXPECT_FALSE(shown("Win level 2\nto unlock level 3"));
    // The time shown plus the fade, with a tenth of a second to spare so that rounding in the
    // frames cannot leave the notice up.
    seconds(QBMenuNotice::kShownSeconds + QBMenuNotice::kFadeSeconds + 0.1);
    EXPECT_FALSE(shown("Win level 9 of zone 1\nto unlock survival")) << "the notice goes away";
    // A zone's first level is opened by the previous zone's last.
    ASSERT_TRUE(press(QBLevelSelectMenu::kCaptionNextPack));
    ASSERT_TRUE(press("level 1"));
    // The second "level 1" counts within zone 2. It is locked because the last level of zone 1 has
    // not been won here.
    EXPECT_TRUE(shown("Win level 10 of zone 1\nto unlock level 1"));

    // The play window's survival button says the same, over the window.
    run(QBMainMenu::scene());
    ASSERT_TRUE(press(QBMainMenu::kCaptionPlay));
    ASSERT_TRUE(press(QBPlayWindow::kCaptionSurvival));
    // The window covers the menu at this point, so the notice has to be visible while the window
    // is still open.
    EXPECT_TRUE(shown("Win level 9 of zone 1\nto unlock survival"));
    EXPECT_TRUE(content<QBMainMenu>()) << "a locked survival starts nothing";
}

}  // namespace
}  // namespace battle_test
