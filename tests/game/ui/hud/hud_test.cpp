// The level's interface in a running level, through the touch dispatcher: the start-wave and
// speed buttons, the one window slot, the super-weapon cooldown, the insufficient-funds flash
// and the layout on every screen we ship for.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevelOutcome.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/drivers/StateDump.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/AdsRewardHandlers.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBTouchTargets.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBLevelCompleteWindow.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBLevelLoseWindow.h"
#include "game/ui/hud/QBNewTurretsWindow.h"
#include "game/ui/hud/QBResumeWindow.h"
#include "game/ui/hud/QBSlotBuyConfirmWindow.h"
#include "game/ui/hud/QBTurretInfoWindow.h"
#include "game/ui/hud/QBTurretMoveWindow.h"
#include "game/ui/hud/QBTutorialWindow.h"
#include "support/LayoutChecks.h"

namespace battle_test {
namespace {

using testing_support::collectLabels;
using testing_support::inkBox;
using testing_support::inside;
using testing_support::overlap;
using testing_support::spans;

// HUD buttons that switch off while a window is open.
std::vector<QBButton*> hudButtons(const QBLevelGui* gui) {
    // Starts with the four buttons present both between and during waves. The start-wave and speed
    // buttons replace each other, so each is added only while it exists, and callers ask for a new
    // list after a wave starts or ends.
    std::vector<QBButton*> buttons = {gui->pauseButton(), gui->meteorsButton(), gui->minesButton(),
                                      gui->healthButton()};
    if (gui->nextWaveButton()) {
        buttons.push_back(gui->nextWaveButton());
    }
    if (gui->speedButton()) {
        buttons.push_back(gui->speedButton());
    }
    return buttons;
}

// Each test begins in a level already started at (0, 0); a test that needs a clean battle again
// calls start once more.
class HudTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(0, 0);
    }
    // Kills whatever flies until the wave is over and the start-wave button is back.
    bool clearWave() {
        // Gives up after 7200 frames, two minutes at the sixty frames a second these tests count
        // with, so callers assert on the result.
        return runUntil(
            [this] {
                // The loop walks a copy of the list, because a killing hit may take a ship out of
                // the level's own list while the loop is still running.
                for (const auto& e : std::vector(level->enemies())) {
                    // The hit is repeated on each check, so ships that appear later in the wave
                    // are shot as well, and one that survives a hit gets another.
                    e->setDamage(1000.f, QBProjectile::Laser);
                }
                return gui()->nextWaveButton() != nullptr;
            },
            60 * 120);
    }
    QBWindow* shop() {
        // A bare window that carries only the shop's tag. The tests of the window slot need
        // something that opens and closes, not the shop's contents.
        QBWindow* window = QBWindow::create();
        window->setTag(QBWindow::WindowShop);
        return window;
    }
};

TEST_F(HudTest, StartWaveAndSpeedButtonsTakeTurnsAndEveryNewWaveStartsAtNormalSpeed) {
    ASSERT_TRUE(gui()->nextWaveButton());
    EXPECT_FALSE(gui()->speedButton());

    // The second round shows that the reset at the end of the first wave carries over: the new
    // speed button is not pushed and the level runs at 1.
    for (int wave = 0; wave < 2; ++wave) {
        pressStartWave();
        EXPECT_FALSE(gui()->nextWaveButton()) << wave;
        QBStateIconButton* speed = gui()->speedButton();
        ASSERT_TRUE(speed) << wave;
        EXPECT_EQ(speed->caption(), "x2");
        EXPECT_FALSE(speed->isPushed());
        EXPECT_EQ(level->gameSpeed(), 1.f);
        // The taps end on 2 on purpose. The wave is then cleared at double speed, so the later
        // check for speed 1 sees a real reset and not a value that was there already.
        for (float expected : {2.f, 1.f, 2.f}) {
            tap(speed);
            EXPECT_EQ(level->gameSpeed(), expected) << wave;
            EXPECT_EQ(speed->isPushed(), expected == 2.f) << wave;
        }
        // The GUI lets go of the button when the wave ends. This reference keeps the object alive
        // so that its parent can still be read afterwards.
        const eng::RefPtr<QBStateIconButton> held(speed);
        ASSERT_TRUE(clearWave()) << wave;
        EXPECT_FALSE(gui()->speedButton()) << wave;
        EXPECT_FALSE(held->parent()) << wave;
        EXPECT_EQ(level->gameSpeed(), 1.f) << wave;
    }
}

TEST_F(HudTest, WithTheFasterSpeedsTheSpeedButtonCyclesUpToFourfoldAndStaysPushedAboveNormal) {
    // One tap and what must hold right after it. A null `shown` stands for the unpushed look, so
    // one field gives both the pushed state and the text.
    struct Tap {
        float speed;        // after the tap
        const char* shown;  // on the pushed look, or null when the button is not pushed
    };
    struct Case {
        bool fasterSpeeds;
        std::vector<Tap> taps;
    };
    // Each wave starts at speed 1, so the first tap gives 2 in both cases. With the faster speeds
    // the fourth tap wraps from 4 to 1 and the fifth gives 2 again, which also leaves the wave to
    // end at a speed other than normal.
    const Case cases[] = {
        {false, {{2, "x2"}, {1, nullptr}, {2, "x2"}, {1, nullptr}}},
        {true, {{2, "x2"}, {3, "x3"}, {4, "x4"}, {1, nullptr}, {2, "x2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fasterSpeeds);
        // Set before the wave starts, because the speed button only appears with the wave.
        QBAppSettings::instance()->fasterSpeeds(c.fasterSpeeds);
        pressStartWave();
        QBStateIconButton* speed = gui()->speedButton();
        ASSERT_TRUE(speed);
        for (size_t i = 0; i < c.taps.size(); ++i) {
            tap(speed);
            EXPECT_EQ(level->gameSpeed(), c.taps[i].speed) << i;
            EXPECT_EQ(speed->isPushed(), c.taps[i].shown != nullptr) << i;
            EXPECT_EQ(speed->caption(), "x2") << i;  // the button keeps its name for taps
            if (c.taps[i].shown) {
                // The pushed look has a label of its own. At speed 3 this label reads "x3" while
                // caption() still answers "x2", so the two are checked separately.
                const eng::Label* shown = gui()->waveControls().pushedCaption();
                ASSERT_TRUE(shown);
                EXPECT_EQ(shown->string(), c.taps[i].shown) << i;
            }
        }
        ASSERT_TRUE(clearWave());
        EXPECT_EQ(level->gameSpeed(), 1.f);
    }
    // The settings are a shared instance, so the switch is put back for whatever runs next.
    QBAppSettings::instance()->fasterSpeeds(false);
}

// Back from the background, a battle without a window gets the pause window; one with a window
// open (already paused) keeps it.
TEST_F(HudTest, ComingBackOpensThePauseWindowUnlessAWindowIsOpen) {
    gui()->pauseOnReturn();
    EXPECT_EQ(gui()->currentWindow(), gui()->GetPauseWindow());
    EXPECT_TRUE(level->isPaused());
    gui()->closeWindow(gui()->GetPauseWindow(), true);
    EXPECT_FALSE(level->isPaused());

    // A window other than the pause window, so that keeping it can be told apart from replacing it
    // with the pause window.
    QBWindow* open = shop();
    gui()->openWindow(open);
    gui()->pauseOnReturn();
    EXPECT_EQ(gui()->currentWindow(), open);
    EXPECT_TRUE(level->isPaused());
}

TEST_F(HudTest, OneWindowAtATimePausesTheLevelUntilItCloses) {
    QBWindow* first = shop();
    gui()->openWindow(first);
    EXPECT_TRUE(level->isPaused());
    EXPECT_EQ(gui()->currentWindow(), first);
    // The dimmer is a child of the GUI and not of the window, so it has to be removed separately
    // when the window goes.
    eng::Node* dimmer = gui()->currentOverlay();
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(dimmer->parent(), gui());
    EXPECT_EQ(dimmer->opacity(), QBLevelGui::kDimmerOpacity);
    EXPECT_EQ(dimmer->color(), eng::Color3B(0, 0, 0));
    const eng::Rect dimmed = dimmer->worldBoundingBox();
    // The dimmer must span the whole 800 by 480 view, and the window below must stand at its
    // centre: 800 / 2 = 400 and 480 / 2 = 240.
    EXPECT_FLOAT_EQ(dimmed.size.width, 800.f);
    EXPECT_FLOAT_EQ(dimmed.size.height, 480.f);
    EXPECT_EQ(first->scale(), QBAppSettings::guiScale());
    EXPECT_EQ(first->position(), eng::Vec2(400, 240));
    for (QBButton* b : hudButtons(gui())) {
        EXPECT_FALSE(b->isEnabled()) << b->caption();
    }
    EXPECT_TRUE(level->turretsTouchDisabled());
    // Slots are not among the HUD buttons checked above, so a real tap on one is needed. A press
    // that got through would be recorded as the pressed slot.
    QBTurretSlot* slot = gui()->getSlot(0);
    tap(slot->area()->freeButton());
    EXPECT_FALSE(gui()->pressedSlot()) << "slots are off under a window";

    // The pause window replaces it, dimmer and all.
    const eng::RefPtr<QBWindow> heldFirst(first);
    // Both objects leave the tree in the next step. Without these references the parent checks
    // could read freed memory.
    const eng::RefPtr<eng::Node> heldDimmer(dimmer);
    QBWindow* pause = gui()->GetPauseWindow();
    // Opened while the first window is still up: openWindow itself has to clear the slot, with no
    // closeWindow call in between.
    gui()->openWindow(pause);
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(dimmer->parent());
    EXPECT_EQ(gui()->currentWindow(), pause);
    EXPECT_TRUE(level->isPaused());
    // Overlays are recognised by their opacity among the GUI's children, so a dimmer left behind
    // by the first window would raise the count to 2.
    int overlays = 0;
    for (const eng::Node* child : gui()->children()) {
        overlays += child->opacity() == QBLevelGui::kDimmerOpacity ? 1 : 0;
    }
    EXPECT_EQ(overlays, 1);

    // Its close button, tapped, resumes the level and switches the HUD back on.
    eng::Node* close = nullptr;
    // The close button is picked by its type among the window's direct children. If several
    // matched, the last one would be tapped.
    for (eng::Node* child : pause->children()) {
        if (dynamic_cast<QBIconButton*>(child)) {
            close = child;
        }
    }
    ASSERT_TRUE(close);
    tap(close);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(gui()->currentOverlay());
    // The test holds no reference to the pause window. Reading it after it closed works because
    // the GUI keeps it cached, which the last lines of the test confirm by getting the same
    // pointer back.
    EXPECT_FALSE(pause->parent());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(gui()->state(), QBLevelGui::State::Free);
    for (QBButton* b : hudButtons(gui())) {
        EXPECT_TRUE(b->isEnabled()) << b->caption();
    }
    EXPECT_FALSE(level->turretsTouchDisabled());

    // The pause button brings the same cached window back.
    tap(gui()->pauseButton());
    EXPECT_EQ(gui()->currentWindow(), pause);
    EXPECT_TRUE(level->isPaused());
}

TEST_F(HudTest, AMeteorCooldownRunsOnRealTimeWhileTheLevelIsPaused) {
    // With a stock of one, the single tap below empties it, so the end of the test can also try a
    // press at stock 0.
    QBPlayerInfo::instance()->meteors(1);
    QBIconButton* button = gui()->meteorsButton();
    eng::Sprite* icon = gui()->meteorIcon();
    EXPECT_EQ(gui()->meteorsCount()->string(), "1");
    tap(button);
    EXPECT_EQ(QBPlayerInfo::instance()->meteors(), 0);
    EXPECT_EQ(gui()->meteorsCount()->string(), "0");
    EXPECT_EQ(logged("meteor_used"), 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->opacity(), QBLevelGui::kCoolingOpacity);
    // The refill is shown by cutting the icon's texture rectangle: height 0 is the start of the
    // cooldown and the full height its end.
    EXPECT_EQ(icon->textureRect().size.height, 0.f);

    // Pausing here, in the middle of the cooldown, is the point of the test: the refill below must
    // go on although the level stands still.
    gui()->openWindow(gui()->GetPauseWindow());
    ASSERT_TRUE(level->isPaused());
    // The icon refills from the bottom, a twelfth every 0.42 s: half after 2.52 s.
    seconds(2.52 - 1.0 / 60 + 0.005);
    // Six of twelve steps have run: 6 x 0.42 = 2.52 s. Half of the 20 high frame is 10, and the
    // rectangle starts 10 down, so it is the lower half that shows.
    EXPECT_FLOAT_EQ(icon->textureRect().size.height, 10.f);
    EXPECT_FLOAT_EQ(icon->textureRect().origin.y, 10.f);
    // The whole refill takes 12 x 0.42 = 5.04 s. With the tap's own frame counted, this stops a
    // little under two frames before that, so the last step is still due and the next two frames
    // cross it.
    seconds(5.04 - 2.52 - 2.0 / 60);
    EXPECT_LT(icon->textureRect().size.height, 20.f);
    EXPECT_EQ(button->opacity(), QBLevelGui::kCoolingOpacity);
    frames(2);
    EXPECT_EQ(icon->textureRect(), eng::Rect(0, 0, 21, 20)) << "one frame of the two";
    // The end of the cooldown restores the opacity at once, but the button has two reasons to be
    // off. The open window is the second, and it holds until closeWindow below.
    EXPECT_EQ(button->opacity(), 255);
    EXPECT_FALSE(button->isEnabled()) << "the open window keeps the HUD off";
    gui()->closeWindow(gui()->currentWindow(), true);
    EXPECT_TRUE(button->isEnabled());

    // At stock 0 a press does nothing.
    tap(button);
    EXPECT_EQ(logged("meteor_used"), 1);
    EXPECT_TRUE(button->isEnabled());
    // A full icon shows that the refused press did not start a new cooldown either.
    EXPECT_EQ(icon->textureRect().size.height, 20.f);
}

TEST_F(HudTest, EachSuperWeaponSpendsOneOfItsOwnStockAndPutsItsTwentyOnTheField) {
    // One super-weapon: the event it logs, the stock it spends, the stock it must leave alone, and
    // how to reach its button and its count.
    struct Case {
        const char* event;
        QBPlayerInfoObserver::Stock stock, other;
        // These take the GUI as an argument because the loop starts a new level for each case.
        // Pointers read when the table is built would belong to the earlier level's GUI.
        QBIconButton* (*button)(const QBLevelGui&);
        eng::Label* (*count)(const QBLevelGui&);
    };
    const Case cases[] = {
        {"meteor_used", QBPlayerInfoObserver::Meteors, QBPlayerInfoObserver::Mines,
         [](const QBLevelGui& g) { return g.meteorsButton(); },
         [](const QBLevelGui& g) { return g.meteorsCount(); }},
        {"mines_used", QBPlayerInfoObserver::Mines, QBPlayerInfoObserver::Meteors,
         [](const QBLevelGui& g) { return g.minesButton(); },
         [](const QBLevelGui& g) { return g.minesCount(); }},
    };
    QBPlayerInfo* player = QBPlayerInfo::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new level for each case, so that projectiles and cooldowns from the previous weapon do
        // not reach the counts below.
        start(0, 0);
        // Counted with the world standing still: a meteor launched right under the top wall
        // would leave at the next step.
        level->pauseLevel();
        // Two different amounts: spending one gives 1 and 3, while taking from the wrong stock
        // would give 2 and 2.
        player->setStock(c.stock, 2);
        player->setStock(c.other, 3);
        tap(c.button(*gui()));
        EXPECT_EQ(player->stock(c.stock), 1);
        EXPECT_EQ(player->stock(c.other), 3);
        EXPECT_EQ(c.count(*gui())->string(), "1");
        EXPECT_EQ(logged(c.event), 1);
        EXPECT_FALSE(c.button(*gui())->isEnabled()) << "cooling down";
        seconds(2);  // longer than every meteor's launch delay
        // The level has been paused since before the tap, so the full count also shows that
        // launches do not wait for the level's own clock.
        EXPECT_EQ(level->projectiles().size(), 20u);
    }
}

TEST_F(HudTest, TooLittleGoldForASlotFlashesTheMoneyRedAndOpensNothing) {
    // With no free slots left, refreshing the slots puts slot 1 up for sale, which the assertion
    // below makes sure of before the test relies on it.
    level->setFreeSlots(0);
    gui()->updateSlots(0);
    QBTurretSlot* slot = gui()->getSlot(1);
    ASSERT_EQ(slot->state(), QBTurretSlot::ForSale);
    // One coin short is the largest amount that must still be refused. The exact price is tried at
    // the end, so both sides of the limit are covered.
    QBPlayerInfo::instance()->setMoney(level->slotPrice() - 1);
    ASSERT_EQ(QBPlayerInfo::instance()->moneyTotal(), level->slotPrice() - 1);

    tap(slot->area()->forSaleButton());
    // The slot is remembered as pressed even though the purchase is refused.
    EXPECT_EQ(gui()->pressedSlot(), slot);
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWarningRed);
    EXPECT_EQ(played("bad_action"), 1);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    // 0.25 s: the tap's own frame and fourteen more.
    frames(13);
    // 0.25 s is 15 frames. The tap's frame and 13 more make 14, so the label is still red; two
    // more make 16, and it must be white again.
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWarningRed);
    frames(2);
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWhite);

    // With exactly the price the purchase goes on to its confirmation instead.
    QBPlayerInfo::instance()->setMoney(level->slotPrice());
    tap(slot->area()->forSaleButton());
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWhite);
    // Still the one sound from the refused tap: the second tap was accepted and added none.
    EXPECT_EQ(played("bad_action"), 1);
    EXPECT_EQ(gui()->pressedSlot(), slot);
}

// A screen size, named "800x480" in test names and failure messages.
struct Screen {
    eng::Size size;
    // GoogleTest finds this function through the argument's type and uses it to print the
    // parameter. Without it the output would show the struct's raw bytes.
    friend void PrintTo(const Screen& s, std::ostream* os) {
        *os << s.size.width << "x" << s.size.height;
    }
};

// Puts the committed image `name` in the texture cache in place of the fixture's stand-in.
void useCommittedArt(const std::string& name) {
    // Binary mode keeps the image's bytes as they are on platforms that would otherwise translate
    // line endings.
    std::ifstream in(std::string(OW_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    std::optional<eng::Image> image = eng::Image::decode(bytes);
    // A fatal assertion returns only from this helper. The test is marked failed and names the
    // picture, and the caller's loop goes on to the next one.
    ASSERT_TRUE(image) << name;
    // Stored under the name the game asks for, so nodes made afterwards pick up the real picture
    // and its real size.
    eng::TextureCache::instance().addTexture(name, eng::Texture::create(std::move(*image)));
}

// The level at a shipped screen size with the committed base, turret and interface art and the
// game's font, so the slots, the turrets on them and the windows stand where and as large as
// the player sees them.
class HudLayoutTest : public BattleTest, public ::testing::WithParamInterface<Screen> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the screen size can
    // already be read here.
    HudLayoutTest() : BattleTest(GetParam().size) {}

    void SetUp() override {
        BattleTest::SetUp();
        // A set, because turret rows may share sprites and each file needs decoding only once.
        std::set<std::string> art = {QBBase::kBuildingImage,  QBBase::kStripImage,
                                     QBBase::kGapImage,       QBBase::kRowStartImage,
                                     QBBase::kRowTileImage,   QBTurretSlot::kPlatformImage,
                                     QBTurretSlotArea::kImage};
        for (const char* name :
             {QBUiArt::kBackgrounds, QBUiArt::kIcons, QBUiArt::kBars, "share_facebook.png",
              "share_twitter.png", "share_email.png", "gui/victory_img.png", "gui/perfect_img.png",
              "gui/perfect_title.png", "gui/perfect_stars_left.png", "gui/perfect_stars_right.png",
              "gui/defeat_img.png", "gui/learn.png", "gui/watchvideo.png",
              "asteroids/asteroid_5.png", "mines_icon.png"}) {
            art.insert(name);
        }
        for (int page = QBTutorialWindow::kFirstPage; page <= QBTutorialWindow::kLastPage; ++page) {
            art.insert("tutorial_" + std::to_string(page) + ".png");
        }
        // The catalogue is a map of types, each holding a map of levels, so this walks the sprites
        // of each level of each turret type.
        for (const auto& [type, levels] : QBTurretsDB::instance()->rows()) {
            for (const auto& [lvl, row] : levels) {
                art.insert(row.headSprite);
                // A row may name no cannon sprite, and then there is no file to load.
                if (!row.cannonSprite.empty()) {
                    art.insert(row.cannonSprite);
                }
            }
        }
        for (const std::string& name : art) {
            useCommittedArt(name);
        }
        // The game's font: its line is a pixel higher than its glyphs, as the windows space it.
        eng::FileUtils::instance().addSearchPath(std::string(OW_SOURCE_DIR) + "/assets");
        eng::BitmapFont* font = eng::BitmapFont::create(QBAppSettings::m_fontPath);
        ASSERT_TRUE(font);
        // Cached under the same path the game uses for its font, so labels built later get this
        // font.
        eng::FontCache::instance().addFont(QBAppSettings::m_fontPath, font);
    }

    // The walk starts at the node itself, so a node counts as under itself. A null node gives
    // false.
    static bool under(const eng::Node* node, const eng::Node* ancestor) {
        for (const eng::Node* n = node; n; n = n->parent()) {
            if (n == ancestor) {
                return true;
            }
        }
        return false;
    }
    // The open window's panel (a tutorial page's picture) on screen.
    static eng::Rect frameOnScreen(const QBWindow& window) {
        // Two opposite corners are converted and the rectangle is rebuilt from them, so the
        // window's position and scale are both included: at scale 2, a box 100 wide comes out 200
        // wide. This holds as long as the window is not rotated.
        const eng::Rect box = window.frameBox();
        const eng::Vec2 a = window.convertToWorldSpace({box.minX(), box.minY()});
        const eng::Vec2 b = window.convertToWorldSpace({box.maxX(), box.maxY()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // The turret window's upgrade, sell and move buttons hang from its panel's bottom edge,
    // half outside it, with their prices under them: the design draws them so.
    static bool hangsFromTheEdge(const QBWindow& window, const eng::Node* node) {
        if (window.tag() != QBWindow::WindowTurretInfo) {
            return false;
        }
        // Climbs from the node to the window, so a price label inside one of these buttons is
        // excused together with the button. The close button does not count, and the window itself
        // is never tested.
        for (const eng::Node* n = node; n && n != &window; n = n->parent()) {
            const auto* c = dynamic_cast<const eng::Control*>(n);
            if (c && c->caption() != QBWindow::kCaptionClose) {
                return true;
            }
        }
        return false;
    }

    // The checks on whatever is on screen now, under the open window if there is one: every
    // control and label on screen and inside the window's panel, the title (if given) centred
    // on the panel, no two tappable areas overlapping, and on a phone every tappable area a
    // fingertip wide and high. A window opened without a dimmer (a turret's move) leaves the
    // HUD in sight: its panel keeps clear of the HUD's buttons as well.
    void checkScreen(const std::string& where, const eng::Node* title = nullptr) {
        SCOPED_TRACE(where);
        const eng::Size v = GetParam().size;
        const eng::Rect screen(0, 0, v.width, v.height);
        const QBWindow* window = gui()->currentWindow();
        // Without an open window the whole screen plays the part of the panel.
        const eng::Rect panel = window ? frameOnScreen(*window) : screen;
        // Of the sizes in the list at the end, only 844x390 is lower than 400, so the fingertip
        // checks run on that one alone.
        const bool phone = v.height < 400;
        // Grows as the controls are visited. Each new box is compared with those already listed,
        // so each pair is looked at once and no box is compared with itself.
        std::vector<std::pair<std::string, eng::Rect>> tappable;
        for (const eng::Control* c : StateDump::visibleControls()) {
            const eng::Rect box = c->worldBoundingBox();
            EXPECT_TRUE(inside(screen, box)) << c->caption() << " " << spans(box) << " off screen";
            const bool ofWindow = window && under(c, window);
            if (ofWindow && !hangsFromTheEdge(*window, c)) {
                EXPECT_TRUE(inside(panel, box))
                    << c->caption() << " " << spans(box) << " outside the panel " << spans(panel);
            }
            // Applies only to the move window. Slot areas are left out because they belong to the
            // field the panel lies over and not to the HUD's buttons.
            if (window && !ofWindow && window->tag() == QBWindow::WindowTurretMove &&
                !dynamic_cast<const QBTurretSlotArea*>(c)) {
                EXPECT_FALSE(overlap(panel, box)) << "the panel covers " << c->caption();
            }
            // A control that takes no touches must be well placed but may be small or lie under
            // another, so it skips the remaining checks.
            if (!c->touchable()) {
                continue;
            }
            if (phone) {
                // The 0.01 allows for rounding when sizes are multiplied by the screen's scale.
                EXPECT_GE(box.size.width, QBTouchTargets::kMinTouch - 0.01f) << c->caption();
                EXPECT_GE(box.size.height, QBTouchTargets::kMinTouch - 0.01f) << c->caption();
            }
            for (const auto& [name, other] : tappable) {
                EXPECT_FALSE(overlap(box, other)) << c->caption() << " " << spans(box)
                                                  << " overlaps " << name << " " << spans(other);
            }
            tappable.emplace_back(c->caption(), box);
        }
        // With an empty list the loops above would pass without having checked anything.
        EXPECT_FALSE(tappable.empty()) << "nothing to tap";
        std::vector<const eng::Label*> labels;
        // With a window open only its own labels are gathered; those of the HUD behind it are left
        // out.
        collectLabels(window ? static_cast<const eng::Node*>(window) : gui(), labels);
        // The close button stands in the panel's corner, over whatever was laid out there.
        const eng::Control* closer = nullptr;
        for (const eng::Control* c : StateDump::visibleControls()) {
            if (window && under(c, window) && c->caption() == QBWindow::kCaptionClose) {
                closer = c;
            }
        }
        for (const eng::Label* label : labels) {
            const eng::Rect box = inkBox(label);
            EXPECT_TRUE(inside(screen, box)) << label->string() << " " << spans(box);
            // The close button's own label is skipped, since it naturally lies within the button.
            if (closer && !under(label, closer)) {
                EXPECT_FALSE(overlap(box, closer->worldBoundingBox()))
                    << label->string() << " " << spans(box) << " under the close button";
            }
            if (window && !hangsFromTheEdge(*window, label)) {
                EXPECT_TRUE(inside(panel, box)) << label->string() << " " << spans(box)
                                                << " outside the panel " << spans(panel);
            }
        }
        if (title) {
            // Half a point of tolerance, because the centre of an odd width falls between whole
            // points.
            EXPECT_NEAR(title->worldBoundingBox().midX(), panel.midX(), 0.5f) << "title";
            EXPECT_TRUE(inside(panel, title->worldBoundingBox())) << "title";
        }
    }
    // The first visible label under the open window that reads `text`.
    const eng::Label* windowLabel(const std::string& text) const {
        // Needs an open window. The whole text has to match, and the result is null when no label
        // does.
        std::vector<const eng::Label*> labels;
        collectLabels(gui()->currentWindow(), labels);
        for (const eng::Label* label : labels) {
            if (label->string() == text) {
                return label;
            }
        }
        return nullptr;
    }
    void close() { gui()->closeWindow(gui()->currentWindow(), true); }

    // The widest and the tallest turret of the catalogue, in texture points.
    static eng::Size largestTurret() {
        // Width and height are maximised separately, so the result may fit no single turret: 30x50
        // and 40x20 give 40x50. A control clear of that box is clear of each turret.
        eng::Size most;
        for (const auto& [type, levels] : QBTurretsDB::instance()->rows()) {
            for (const auto& [lvl, row] : levels) {
                const QBTurret* turret = QBTurret::create(type, lvl);
                most.width = std::max(most.width, turret->getWidth());
                most.height = std::max(most.height, turret->getHeight());
            }
        }
        return most;
    }
};

TEST_P(HudLayoutTest, ControlsStayOnScreenApartFromEachOther) {
    start(0, 0);
    const eng::Size v = GetParam().size;
    const eng::Rect screen(0, 0, v.width, v.height);
    // Two passes, because the start-wave button gives way to the speed button once the wave runs.
    for (bool waveRunning : {false, true}) {
        if (waveRunning) {
            pressStartWave();
        }
        std::vector<eng::Rect> boxes;
        for (QBButton* b : hudButtons(gui())) {
            const eng::Rect box = b->worldBoundingBox();
            EXPECT_TRUE(inside(screen, box)) << b->caption() << " at " << v.width;
            for (const eng::Rect& other : boxes) {
                EXPECT_FALSE(overlap(box, other)) << b->caption() << " at " << v.width;
            }
            boxes.push_back(box);
        }
        const eng::Rect money = gui()->moneyLabel()->worldBoundingBox();
        EXPECT_TRUE(inside(screen, money));
        // The money label may grow up to the pause button's left edge; touching it is still
        // allowed.
        EXPECT_LE(money.maxX(), gui()->pauseButton()->worldBoundingBox().minX());
    }
    // Each stock's count on its own button, on its dark badge, at two digits too.
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // One digit and two, so that both the usual and the widest count are measured against the
    // badge.
    for (int count : {1, 99}) {
        for (auto stock : {QBPlayerInfoObserver::Meteors, QBPlayerInfoObserver::Mines,
                           QBPlayerInfoObserver::Healths}) {
            player->setStock(stock, count);
        }
        const std::pair<eng::Label*, QBButton*> counts[] = {
            {gui()->meteorsCount(), gui()->meteorsButton()},
            {gui()->minesCount(), gui()->minesButton()},
            {gui()->healthsCount(), gui()->healthButton()}};
        for (const auto& [label, button] : counts) {
            ASSERT_TRUE(label && label->parent());
            EXPECT_EQ(label->string(), std::to_string(count));
            // The badge is the label's parent node. The checks nest: the badge has to lie inside
            // the button, and the label's digits inside the badge.
            const eng::Rect badge = label->parent()->worldBoundingBox();
            EXPECT_TRUE(inside(button->worldBoundingBox(), badge))
                << button->caption() << "'s count " << spans(badge) << " off its button "
                << spans(button->worldBoundingBox());
            EXPECT_TRUE(inside(badge, inkBox(label))) << button->caption();
        }
    }

    eng::Label* timer = gui()->addTimer();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->string(), "00:00");
    // For an 800x480 screen this is (400, 360).
    EXPECT_EQ(timer->position(), eng::Vec2(v.width / 2.f, v.height * 0.75f));
    EXPECT_EQ(timer->scale(), 2.f * QBAppSettings::guiScale());
    EXPECT_FALSE(gui()->freeSlotsCount()->isVisible());
}

TEST_P(HudLayoutTest, NoControlCoversASlotOrTheTurretStandingOnIt) {
    start(0, 0);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    for (auto stock : {QBPlayerInfoObserver::Meteors, QBPlayerInfoObserver::Mines,
                       QBPlayerInfoObserver::Healths}) {
        // Two-digit stocks and five-digit money stretch the labels, so they are tested near the
        // largest space they take.
        player->setStock(stock, 99);
    }
    gui()->updateMoney(99999);

    // A turret is drawn bottom-centred on its slot; every slot gets the largest box any turret
    // of the catalogue takes.
    const float ls = static_cast<float>(level->levelScale());
    const eng::Size turret = largestTurret();
    // A size of zero would make each turret box empty, and the overlap checks below would then
    // mean little.
    ASSERT_GT(turret.width, 0.f);
    struct Place {
        std::string name;
        eng::Rect box;
    };
    // What must stay uncovered: a box for the largest turret on each slot, then the touch area of
    // each slot in each of its looks.
    std::vector<Place> places;
    for (int i = 0; i < QBLevelGui::kSlotsCount; ++i) {
        const QBTurretSlot* slot = gui()->getSlot(i);
        ASSERT_TRUE(slot);
        const eng::Vec2 at = slot->parent()->convertToWorldSpace(slot->position());
        // For example, a 40x50 turret at level scale 2 on a slot at (200, 100) takes the box from
        // (160, 100), 80 wide and 100 high.
        places.push_back(
            {"turret on slot " + std::to_string(i),
             {at.x - turret.width * ls / 2.f, at.y, turret.width * ls, turret.height * ls}});
    }
    // The touch area's three looks do not stand at the same height.
    const std::pair<QBTurretSlot::States, const char*> looks[] = {
        {QBTurretSlot::Free, "free"},
        {QBTurretSlot::ForSale, "for-sale"},
        {QBTurretSlot::MoveTarget, "move-target"}};
    // updateSlots puts all slots into one look at a time, so shownButton() returns the button that
    // belongs to that look and its box can be recorded.
    for (const auto& [state, look] : looks) {
        gui()->updateSlots(state);
        for (int i = 0; i < QBLevelGui::kSlotsCount; ++i) {
            const eng::TouchButton* area = gui()->getSlot(i)->area()->shownButton();
            ASSERT_TRUE(area) << look << " slot " << i;
            places.push_back({std::string(look) + " area of slot " + std::to_string(i),
                              area->worldBoundingBox()});
        }
    }
    // The last round left the slots as move targets; this takes them out of that look before the
    // wave starts.
    gui()->updateSlots(0);

    for (bool waveRunning : {false, true}) {
        if (waveRunning) {
            pressStartWave();
        }
        // Collected anew in each pass because the buttons change. The places are measured once, as
        // slots do not move when a wave starts.
        std::vector<Place> controls;
        for (QBButton* b : hudButtons(gui())) {
            controls.push_back({b->caption(), b->worldBoundingBox()});
        }
        controls.push_back({"money", inkBox(gui()->moneyLabel())});
        controls.push_back({"meteor count", inkBox(gui()->meteorsCount())});
        controls.push_back({"mine count", inkBox(gui()->minesCount())});
        controls.push_back({"health count", inkBox(gui()->healthsCount())});
        for (const Place& control : controls) {
            for (const Place& place : places) {
                EXPECT_FALSE(overlap(control.box, place.box))
                    << control.name << " " << spans(control.box) << " covers the " << place.name
                    << " " << spans(place.box)
                    << (waveRunning ? " during a wave" : " between waves");
            }
        }
    }
}

// The turret window at its widest: every type at every level the last level lets it grow
// from, with gold for the upgrade, so that each figure reads "now -> next".
TEST_P(HudLayoutTest, TheTurretWindowWithEveryUpgradeOnSaleKeepsItsFiguresClearOfItsButtons) {
    start(1, 9);
    QBPlayerInfo::instance()->setMoney(100000);
    for (int type = 0; type < 3; ++type) {
        // The highest level is left out, since nothing can be bought from there. If the limit is
        // 3, levels 1 and 2 are shown.
        for (int lvl = 1; lvl < level->maxTurretLevelAvailable(type); ++lvl) {
            level->addTurretToSlot(type, 0, lvl);
            ASSERT_FALSE(level->turrets().empty());
            // The turret just added is the last in the list. Slot 0 is used each time, so the
            // turret has to be gone again before the next round.
            gui()->showTurretMenu(level->turrets().back().get());
            ASSERT_TRUE(dynamic_cast<QBTurretInfoWindow*>(gui()->currentWindow()));
            checkScreen("turret " + std::to_string(type) + " at " + std::to_string(lvl));
            close();
            // The window is closed first, so it no longer shows the turret that is being removed.
            // The frame after it lets the level settle.
            level->removeTurret(level->turrets().back().get());
            frames(1);
        }
    }
}

TEST_P(HudLayoutTest, EveryWindowOfTheLevelLiesInsideItsPanelApartAndCentred) {
    start(0, 0);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    player->setMoney(5000);
    for (auto stock : {QBPlayerInfoObserver::Meteors, QBPlayerInfoObserver::Mines,
                       QBPlayerInfoObserver::Healths}) {
        player->setStock(stock, 99);
    }
    gui()->updateMoney(player->moneyTotal());
    // Closing one notice can bring up the next, so this repeats until no window is left.
    while (gui()->currentWindow()) {
        close();  // the tutorial's first page and the notices after it
    }
    checkScreen("between waves");

    for (int page = QBTutorialWindow::kFirstPage; page <= QBTutorialWindow::kLastPage; ++page) {
        // Each page is opened over the one before without closing it. Opening replaces the current
        // window, so a single close after the loop is enough.
        gui()->openWindow(QBTutorialWindow::createPage(page));
        checkScreen("tutorial page " + std::to_string(page));
    }
    close();
    gui()->openWindow(gui()->GetPauseWindow());
    checkScreen("pause");
    close();
    gui()->showShop();
    checkScreen("shop");
    close();
    gui()->openWindow(QBSlotBuyConfirmWindow::create(level->slotPrice()));
    checkScreen("slot purchase");
    close();
    gui()->openWindow(QBNewTurretsWindow::create(2, 2));
    checkScreen("new turret", windowLabel(QBNewTurretsWindow::kTitle));
    close();
    // The two callbacks do nothing, because only the layout is looked at and neither button is
    // pressed.
    gui()->openWindow(QBResumeWindow::create(
        QBResumeWindow::levelName(false, 0, 3), QBResumeWindow::progress(2, 64), [] {}, [] {}));
    checkScreen("resume");
    close();

    // A turret's window, then its move, with the start-wave button beside them.
    level->addTurretToSlot(1, 1, 1);
    ASSERT_EQ(level->turrets().size(), 1u);
    QBTurret* turret = level->turrets().front().get();
    gui()->showTurretMenu(turret);
    ASSERT_TRUE(dynamic_cast<QBTurretInfoWindow*>(gui()->currentWindow()));
    checkScreen("turret info");
    gui()->closeWindow(gui()->currentWindow(), false);
    // This call names no turret; the one meant is the turret whose window was opened just before,
    // so showTurretMenu has to come first.
    gui()->showMoveTurret();
    ASSERT_TRUE(dynamic_cast<QBTurretMoveWindow*>(gui()->currentWindow()));
    checkScreen("turret move", windowLabel(QBTurretMoveWindow::kText));
    close();
    pressStartWave();
    checkScreen("during a wave");

    // Results with and without earned stocks, since the window has more to fit in when there are
    // rewards. Perfect appears both ways.
    const struct {
        const char* name;
        QBLevelInfo::LevelStatus status;
        QBEarnedStocks earned;
    } wins[] = {{"one star", QBLevelInfo::OneStar, {{0, 2, 0}}},
                {"two stars", QBLevelInfo::TwoStars, {}},
                {"three stars", QBLevelInfo::ThreeStars, {{1, 2, 1}}},
                {"perfect", QBLevelInfo::Perfect, {{1, 2, 1}}},
                {"perfect again", QBLevelInfo::Perfect, {}}};
    for (const auto& win : wins) {
        gui()->showLevelFinalScreen({win.status, 100, 100, 9999, 10199}, win.earned);
        const QBWindow* window = gui()->currentWindow();
        ASSERT_TRUE(dynamic_cast<const QBLevelCompleteWindow*>(window));
        const eng::Node* title = nullptr;
        for (const eng::Node* child : window->children()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
            // The perfect title is the one picture hung from its top centre.
            if (sprite && win.status == QBLevelInfo::Perfect &&
                sprite->anchorPoint() == eng::Vec2(0.5f, 1.f)) {
                title = sprite;
            }
        }
        // The title must be found for a perfect result and for no other. In the other cases
        // checkScreen gets null and leaves out the title checks.
        EXPECT_EQ(title != nullptr, win.status == QBLevelInfo::Perfect) << win.name;
        checkScreen(std::string("level complete, ") + win.name, title);
        close();
    }

    // Stays alive to the end of the test, so the rewarded video is on offer whenever a defeat
    // window is built and the repair row has its free button.
    const ox::AdsRewardHandlers video(true);
    // Zero opens the ordinary defeat window and 12 seconds the survival one.
    for (int seconds : {0, 12}) {
        const std::string kind = seconds ? "survival defeat" : "defeat";
        gui()->showLevelLoseWindow(seconds);
        auto* lose = dynamic_cast<QBLevelLoseWindow*>(gui()->currentWindow());
        ASSERT_TRUE(lose);
        ASSERT_TRUE(lose->freeHealthButton()) << "the widest repair row";
        checkScreen(kind + ", counting down", lose->title());
        // The loop variable hides the fixture's method of the same name, hence `this->`. The extra
        // 0.1 s takes the countdown past its end, and only then are the restart button and the
        // other ways out checked.
        this->seconds(QBLevelLoseWindow::kCountdownSeconds + 0.1);
        ASSERT_TRUE(lose->button(QBLevelLoseWindow::TagRestart));
        checkScreen(kind + ", its ways out", lose->title());
        close();
    }
}

// The sizes run from 4:3 at 1024x768 to more than 2:1 at 2340x1080 and 844x390. The last is also
// the only one that turns on the fingertip checks in checkScreen.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Screen{{800, 480}}, Screen{{960, 540}},
                                           Screen{{1280, 720}}, Screen{{1920, 1080}},
                                           Screen{{2340, 1080}}, Screen{{1024, 768}},
                                           Screen{{844, 390}}));

}  // namespace
}  // namespace battle_test
