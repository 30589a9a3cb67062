// The level-complete, lose and pause windows in a running level, reached as the player reaches
// them: a level won or lost on the field, buttons tapped through the touch dispatcher, the
// free repair's reward delivered as the platform delivers it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBBaseWreck.h"
#include "game/battle/QBLevelOutcome.h"
#include "game/battle/QBWaveManager.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/progress/QBStockRewards.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/AdsRewardHandlers.h"
#include "game/ui/QBSettingsWindow.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelCompleteWindow.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBLevelLoseWindow.h"
#include "game/ui/hud/QBLevelPauseWindow.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"

namespace battle_test {
namespace {

using Lose = QBLevelLoseWindow;
using Complete = QBLevelCompleteWindow;
// The full health these tests count on. A test reaches a wanted health by dealing the difference:
// 28 left means a damage of 22.
constexpr float kMaxHealth = 50;
// Turns a time limit in seconds into the frame count that runUntil takes.
constexpr int kFramesPerSecond = 60;

// A table value: "+58".
std::string plus(int value) {
    std::string text = "+";
    text += std::to_string(value);
    return text;
}

// Starts level 0_0 before each test, with the HUD that opens the windows under test. The inherited
// level stays with the level a test started, while current() follows the one running now, so
// comparing the two shows whether a button has replaced the scene.
class OutcomeWindowsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Reset before the level starts, and again in TearDown, so that platform handlers set by
        // one test do not reach the next.
        QBPlatformServices::init({});
        start(0, 0);
    }
    void TearDown() override {
        QBPlatformServices::init({});
        BattleTest::TearDown();
    }

    QBPlayerInfo* player() const { return QBPlayerInfo::instance(); }
    template <typename W>
    W* open() const {
        // Null both when no window is open and when the open one is of another type, so asserting
        // the result checks the two at once.
        return dynamic_cast<W*>(gui()->currentWindow());
    }
    // The running level, after a scene change.
    QBLevel* current() const { return QBLevel::m_instance; }

    // Every wave of the level started and every ship shot down before it reaches the base.
    bool winTheLevel() {
        // The condition does the playing: each time runUntil asks whether the level is won, it
        // first shoots down what is on the field and starts the next wave if its button is
        // showing. The limit is 300 seconds, or 18000 frames, after which the result is false.
        return runUntil(
            [this] {
                // The loop walks a copy of the list, because destroying a ship may change the
                // level's own list.
                for (const auto& e : std::vector(level->enemies())) {
                    if (!e->isDestroyed()) {
                        e->setDamage(1000.f, QBProjectile::Laser);
                    }
                }
                if (gui()->nextWaveButton()) {
                    pressStartWave();
                }
                return level->isWon();
            },
            kFramesPerSecond * 300);
    }
    // The base destroyed during the first wave.
    Lose* loseTheLevel() {
        pressStartWave();
        // A damage of the full health brings the base down whatever it had left, without waiting
        // for a ship to arrive. The result is null if the lose window did not open.
        level->base()->setDamage(kMaxHealth);
        return open<Lose>();
    }
    // Two taps on `node` in one frame.
    void doubleTap(const eng::Node* node) {
        // The spot is worked out once, before the first tap, since that tap may replace the scene
        // and take the node with it. No frame runs between the taps, so the second comes before
        // the game has moved on.
        const eng::Rect box = node->worldBoundingBox();
        backend.tap({box.midX(), box.midY()});
        backend.tap({box.midX(), box.midY()});
        frames(1);
    }
};

// ------------------------------------------------------------------------------- winning

TEST_F(OutcomeWindowsTest, AWonLevelShowsItsRatingAndTheScoreItSaved) {
    struct Case {
        float health;
        int stars;  // 0: the perfect picture
        int healthPercent;
    };
    const Case cases[] = {
        {27.5f, 1, 55},   // 0.55 is not above 0.55
        {28.f, 2, 56},    // 0.56
        {29.f, 2, 58},    // 29 / 50 is 58 %, though 0.58 x 100 in floats is 57.99
        {43.f, 3, 86},    // 0.86
        {49.75f, 0, 99},  // 0.995: perfect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health);
        // The store is emptied before the new level starts, so neither the best score nor the
        // rewards of the previous case count in this one.
        eng::KeyValueStore::instance().clear();
        start(0, 0);
        // The base is damaged before the first wave and no ship is let through to it, so the level
        // ends with just the health of the case.
        level->base()->setDamage(kMaxHealth - c.health);
        ASSERT_TRUE(winTheLevel());
        Complete* window = open<Complete>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->starsShown(), c.stars);
        EXPECT_EQ(window->isPerfect(), c.stars == 0);

        // Score and money are read back from the player, since the money depends on how the battle
        // went; the window's table has to agree with both.
        const int stored = player()->levelMaxScore("level_0_0");
        const int gold = player()->money();
        EXPECT_EQ(window->tableCaption(0)->string(), "Enemies killed: 100%");
        EXPECT_EQ(window->tableValue(0)->string(), "+100");
        EXPECT_EQ(window->tableCaption(1)->string(),
                  "Base hp saved: " + std::to_string(c.healthPercent) + "%");
        EXPECT_EQ(window->tableValue(1)->string(), plus(c.healthPercent));
        EXPECT_EQ(window->tableCaption(2)->string(), "Money saved: " + std::to_string(gold));
        EXPECT_EQ(window->tableValue(2)->string(), plus(gold));
        EXPECT_EQ(window->tableCaption(3)->string(), "Total score: ");
        EXPECT_EQ(window->tableValue(3)->string(), std::to_string(stored));
        // The total is the sum of the three rows above it. With 27.5 health left that is 100 for
        // the kills, 55 for the base and the money saved.
        EXPECT_EQ(stored, 100 + c.healthPercent + gold);
        EXPECT_TRUE(window->button(Complete::TagNextLevel));
    }
}

TEST_F(OutcomeWindowsTest, AFirstPerfectWinShowsEveryStockItEarnedWithItsIconAndTheHudCounts) {
    level->base()->setDamage(0.1f);  // still perfect: 99.8 %
    // Noted before the win, because the HUD is expected to show these counts plus what the win
    // adds.
    const int meteors = player()->meteors(), mines = player()->mines();
    const int healths = player()->healths();
    ASSERT_TRUE(winTheLevel());
    Complete* window = open<Complete>();
    ASSERT_TRUE(window && window->isPerfect());
    const struct {
        QBPlayerInfoObserver::Stock stock;
        QBUiArt::Region icon;
        int count;
    } expected[] = {{QBPlayerInfoObserver::Meteors, QBUiArt::kMeteorIcon, 1},
                    {QBPlayerInfoObserver::Mines, QBUiArt::kMineIcon, 2},
                    {QBPlayerInfoObserver::Healths, QBUiArt::kHealthIcon, 1}};
    // The size has to match before the loop uses the same index in both lists.
    ASSERT_EQ(window->earned().size(), std::size(expected));
    // World y grows upwards: the bottom edge of the table's last row and the top edge of the
    // buttons bound the strip in which the icons have to lie.
    const float lastRow = window->tableValue(3)->worldBoundingBox().minY();
    const float buttons = window->button(Complete::TagRestart)->worldBoundingBox().maxY();
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Complete::EarnedItem& item = window->earned()[i];
        EXPECT_EQ(item.stock, expected[i].stock);
        ASSERT_TRUE(item.icon && item.count);
        EXPECT_EQ(item.icon->textureRect(), expected[i].icon.rect);
        const std::string count = std::to_string(expected[i].count);
        EXPECT_EQ(item.count->string(), "+" + count);
        // Between the table and the buttons, overlapping neither.
        const eng::Rect box = item.icon->worldBoundingBox();
        EXPECT_LT(box.maxY(), lastRow);
        EXPECT_GT(box.minY(), buttons);
    }
    // The HUD's counters have to follow the rewards while the window is still open, not just the
    // stored stock.
    EXPECT_EQ(gui()->meteorsCount()->string(), std::to_string(meteors + 1));
    EXPECT_EQ(gui()->minesCount()->string(), std::to_string(mines + 2));
    EXPECT_EQ(gui()->healthsCount()->string(), std::to_string(healths + 1));
}

// Three star places, unearned grey; the earned ones fill one after another, on the window's
// own clock (the level stays paused under it), and the rest stay grey. A perfect win has its
// own picture and no places.
TEST_F(OutcomeWindowsTest, AWinFillsItsEarnedStarsOneAfterAnother) {
    // Shares of the full 50: 20 is 0.4 for one star, 40 is 0.8 for two, 45 is 0.9 for three, and
    // 50 is perfect, written as 0 stars.
    const struct {
        float health;
        int stars;
    } cases[] = {{20.f, 1}, {40.f, 2}, {45.f, 3}, {50.f, 0}};
    const eng::Color3B full{255, 255, 255};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health);
        start(0, 0);
        // The outcome is computed from plain numbers and handed straight to the HUD, so no battle
        // has to be played for each case.
        gui()->showLevelFinalScreen(QBLevelOutcome::compute(10, 10, c.health, kMaxHealth, 0));
        Complete* window = open<Complete>();
        ASSERT_TRUE(window);
        ASSERT_TRUE(level->isPaused());
        ASSERT_EQ(window->starsShown(), c.stars);
        if (c.stars == 0) {
            EXPECT_TRUE(window->isPerfect());
            EXPECT_TRUE(window->starPlaces().empty());
            // A perfect win has no star places, so there is no filling to follow.
            continue;
        }
        ASSERT_EQ(window->starPlaces().size(), 3u);
        // Reads the colours afresh at each call. A star counts as filled only at exactly full
        // white, so one still on its way from grey counts as unfilled.
        const auto filled = [&] {
            std::vector<bool> shown;
            for (const auto& star : window->starPlaces()) {
                shown.push_back(star->color() == full);
            }
            return shown;
        };
        EXPECT_EQ(filled(), std::vector<bool>(3, false)) << "all grey as the window opens";
        for (const auto& star : window->starPlaces()) {
            EXPECT_EQ(star->color(), QBUiArt::kUnearnedStar);
        }
        // Stops 0.05 seconds short of the first star's turn, to show that nothing starts early.
        seconds(Complete::kFirstFill - 0.05);
        EXPECT_EQ(window->starsFilled(), 0);
        // Each star full a little after its turn comes, the next not begun yet.
        double elapsed = Complete::kFirstFill - 0.05;
        for (int k = 1; k <= c.stars; ++k) {
            // Star k begins (k - 1) steps after the first and needs kFillTime to finish; 0.05 more
            // allows for the length of a frame. For the second star that is kFirstFill + kFillStep
            // + kFillTime + 0.05.
            const double due =
                Complete::kFirstFill + (k - 1) * Complete::kFillStep + Complete::kFillTime + 0.05;
            // The window's clock runs on between checks, so just the difference is played:
            // kFillTime + 0.1 for the first star, one kFillStep for each star after it.
            seconds(due - elapsed);
            elapsed = due;
            std::vector<bool> expected(3, false);
            std::fill(expected.begin(), expected.begin() + k, true);
            EXPECT_EQ(filled(), expected) << "after star " << k;
            EXPECT_EQ(window->starsFilled(), k);
        }
        // Two more seconds would bring out a star that fills beyond the number earned.
        seconds(2);
        EXPECT_EQ(window->starsFilled(), c.stars) << "the unearned stay grey";
        for (size_t i = static_cast<size_t>(c.stars); i < 3; ++i) {
            EXPECT_EQ(window->starPlaces()[i]->color(), QBUiArt::kUnearnedStar);
        }
    }
}

TEST_F(OutcomeWindowsTest, AWinThatEarnsNothingHasNoRowAndTheDesignsPanel) {
    // The rewards of a perfect win on this level are handed out beforehand. The base then takes no
    // damage, so the win played below is perfect as well and has nothing new to give.
    QBStockRewards::grantForWin(0, 0, QBLevelInfo::Perfect);
    // Read after the grant, so that an unchanged count means the win itself gave nothing.
    const int mines = player()->mines();
    ASSERT_TRUE(winTheLevel());
    Complete* window = open<Complete>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->earned().empty());
    EXPECT_EQ(player()->mines(), mines);
    // Without a row of earned items the panel keeps the size of the design.
    EXPECT_EQ(QBOutcomeWindowLayout::completePanel(false), QBOutcomeWindowLayout::kCompletePanel);
}

TEST_F(OutcomeWindowsTest, TheLastLevelOfAPackOffersNoNextLevel) {
    struct Case {
        int pack, index;
        bool next;
    };
    // Index 9 ends a pack: level 0_8 still leads on to 0_9, while 0_9 and 1_9 have no successor in
    // their pack.
    const Case cases[] = {{0, 8, true}, {0, 9, false}, {1, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << "_" << c.index);
        start(c.pack, c.index);
        gui()->showLevelFinalScreen(QBLevelOutcome::compute(5, 10, 40, kMaxHealth, 3));
        Complete* window = open<Complete>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->button(Complete::TagNextLevel) != nullptr, c.next);
        ASSERT_TRUE(window->button(Complete::TagRestart));
        ASSERT_TRUE(window->button(Complete::TagLevels));
        // The row stays centred on the panel whatever it holds.
        const QBButton* last =
            window->button(c.next ? Complete::TagNextLevel : Complete::TagRestart);
        const float left = window->button(Complete::TagLevels)->worldBoundingBox().minX();
        const float right = last->worldBoundingBox().maxX();
        EXPECT_NEAR((left + right) / 2.f, 400.f, 0.01f);
    }
}

TEST_F(OutcomeWindowsTest, RestartAndNextLevelReplaceTheSceneOnceHoweverOftenTheyArePressed) {
    struct Case {
        int tag;
        int index;  // of the level playing afterwards
    };
    for (const Case& c : {Case{Complete::TagRestart, 0}, Case{Complete::TagNextLevel, 1}}) {
        SCOPED_TRACE(c.tag);
        start(0, 0);
        ASSERT_TRUE(winTheLevel());
        const int saved = player()->levelMaxScore("level_0_0");
        // Earlier starts are in the log already, so the new level is counted from here.
        const int started = logged("Level Started");
        Complete* window = open<Complete>();
        ASSERT_TRUE(window);
        // The first tap is enough to replace the scene. The second arrives in the same frame and
        // must not build another level on top.
        doubleTap(window->button(c.tag));
        EXPECT_EQ(logged("Level Started"), started + 1) << "one new level is built";
        ASSERT_TRUE(current());
        // The fixture still points to the finished level, so a different pointer means that a new
        // level is running.
        EXPECT_NE(current(), level.get());
        EXPECT_EQ(current()->levelIndex(), c.index);
        EXPECT_EQ(current()->waveManager()->wavesStarted(), 0);
        EXPECT_FALSE(current()->gui()->currentWindow());
        EXPECT_EQ(player()->levelMaxScore("level_0_0"), saved);
        EXPECT_EQ(logged("Level Won"), 1) << "the win is not saved again";
        // The fixture moves on to the level now running, and the log is emptied so that the next
        // case can again expect a single win in it.
        level = current();
        log.clear();
    }
}

TEST_F(OutcomeWindowsTest, TheKillsOfALevelAreSavedWhenARestartReplacesIt) {
    const char* key = QBPlayerInfo::statisticKey(QBPlayerInfo::ShipsDestroyed);
    pressStartWave();
    // The two kills need two ships on the field at the same time; the wave has 30 seconds to bring
    // them.
    ASSERT_TRUE(runUntil([this] { return level->enemies().size() >= 2; }, kFramesPerSecond * 30));
    for (int i = 0; i < 2; ++i) {
        level->enemies()[i]->setDamage(1000.f, QBProjectile::Laser);
    }
    // Kills are not written to the store as they happen: while the level runs, the statistic there
    // still reads 0.
    EXPECT_EQ(eng::KeyValueStore::instance().getInteger(key), 0);

    tap(gui()->pauseButton());
    auto* pause = open<QBLevelPauseWindow>();
    ASSERT_TRUE(pause);
    tap(pause->button(QBLevelPauseWindow::TagRestart));
    ASSERT_NE(current(), level.get());
    EXPECT_FALSE(level->isPaused()) << "closed before the level went";
    // The test's own pointer would keep the replaced level alive. Once it is dropped and a frame
    // has passed, the level is gone and its two kills are in the store.
    level = nullptr;  // the old level goes with its scene
    frames(1);
    EXPECT_EQ(eng::KeyValueStore::instance().getInteger(key), 2);
}

// ------------------------------------------------------------------------------- losing

TEST_F(OutcomeWindowsTest, TheLoseWindowCountsFiveRealSecondsThenShowsTheWaysOut) {
    // A new player has a repair in stock, which is why the window opens with its countdown here.
    Lose* window = loseTheLevel();
    ASSERT_TRUE(window);
    ASSERT_TRUE(level->isPaused());
    EXPECT_EQ(window->timer()->string(), "00:05");
    EXPECT_FALSE(window->button(Lose::TagRestart));
    // A strip 60 high along the window's bottom edge, where the buttons appear once the countdown
    // is over.
    const eng::Rect exitRow{window->worldBoundingBox().minX(), window->worldBoundingBox().minY(),
                            window->worldBoundingBox().size.width, 60};

    // Taps where the ways out will be, and on the HUD's pause button: nothing happens.
    for (float x = exitRow.minX() + 20; x < exitRow.maxX(); x += 40) {
        backend.tap({x, exitRow.minY() + 40});
    }
    tap(gui()->pauseButton());
    EXPECT_EQ(gui()->currentWindow(), window);
    EXPECT_EQ(current(), level.get());

    // Collects the text after each of the first four seconds. Comparing the whole list at the end
    // shows the full sequence if one step is wrong.
    std::vector<std::string> shown;
    for (int second = 1; second < 5; ++second) {
        seconds(1);
        // The timer is null once the countdown has ended, so an early end stops the test here
        // instead of on a null pointer.
        ASSERT_TRUE(window->timer());
        shown.push_back(window->timer()->string());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:04", "00:03", "00:02", "00:01"}));
    EXPECT_FALSE(window->button(Lose::TagRestart));
    // The fifth second takes the window from Counting to Ended: the timer and the repair button
    // go, the ways out come, and the level stays paused under the same window.
    seconds(1);
    EXPECT_EQ(window->state(), Lose::State::Ended);
    EXPECT_FALSE(window->timer());
    EXPECT_FALSE(window->healthButton());
    for (int tag : {Lose::TagRestart, Lose::TagLevels, Lose::TagMainMenu, Lose::TagBestiary}) {
        EXPECT_TRUE(window->button(tag)) << tag;
    }
    EXPECT_EQ(window->title()->string(), "Your base was\n  destroyed");
    EXPECT_TRUE(level->isPaused());
    EXPECT_EQ(gui()->currentWindow(), window);

    tap(window->button(Lose::TagRestart));
    ASSERT_NE(current(), level.get());
    EXPECT_EQ(current()->levelIndex(), 0);
}

// With nothing to restore the base with, the countdown would only be a wait: the ways out show
// at once and answer the first tap. A repair in stock or a video ready keeps the countdown.
TEST_F(OutcomeWindowsTest, TheLoseWindowCountsDownOnlyWhenItHasARepairToOffer) {
    struct Case {
        int healths;
        bool video;
        bool counts;
    };
    // The countdown runs if either the stock or the video can restore the base; the first row,
    // with neither, is the one that skips it.
    const Case cases[] = {{0, false, false}, {0, true, true}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.healths << " repairs, video " << c.video);
        eng::KeyValueStore::instance().clear();
        log.clear();
        // Set up before the level is lost, since the window has to know whether a video is ready
        // when it opens. It lasts for one pass of the loop, so the next case sets its own.
        const ox::AdsRewardHandlers video(c.video);
        start(0, 0);
        // The order matters: reading the stock first has the starting repair handed out, and the
        // count set on the next line then replaces it.
        player()->healths();  // the free repair a new player gets
        player()->healths(c.healths);
        Lose* window = loseTheLevel();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->state(), c.counts ? Lose::State::Counting : Lose::State::Ended);
        EXPECT_EQ(window->timer() != nullptr, c.counts);
        EXPECT_EQ(window->healthButton() != nullptr, c.counts);
        EXPECT_EQ(logged(c.video ? "Free Health Available=Yes" : "Free Health Available=No"), 1);
        // The cases that count down end here; what follows checks the ways out that are there from
        // the start.
        if (c.counts) {
            EXPECT_FALSE(window->button(Lose::TagRestart));
            continue;
        }
        EXPECT_EQ(window->title()->string(), "Your base was\n  destroyed");
        ASSERT_TRUE(window->button(Lose::TagLevels));
        tap(window->button(Lose::TagLevels));
        const eng::Scene* running = eng::Director::instance().runningScene();
        ASSERT_TRUE(running);
        EXPECT_STREQ(QBScene::contentOf(running)->className(), "QBLevelSelectMenu");
    }
}

// Behind the lose window the fallen base burns: fires over the building that flicker on while
// the window keeps the level paused, smoke rising from them. A repair puts the fires out.
TEST_F(OutcomeWindowsTest, BehindTheLoseWindowTheBaseBurnsUntilARepairRestoresIt) {
    QBBase* base = level->base();
    EXPECT_FALSE(base->wreck());
    // Half of the health, 25 of 50, leaves the base standing, so this checks that damage alone
    // lights no fire.
    base->setDamage(kMaxHealth / 2);
    EXPECT_FALSE(base->wreck()) << "a base still standing does not burn";
    Lose* window = loseTheLevel();
    ASSERT_TRUE(window);
    // Held by the test, because the repair below takes the wreck off the base and its parent is
    // still read afterwards.
    const eng::RefPtr<QBBaseWreck> wreck(base->wreck());
    ASSERT_TRUE(wreck);
    ASSERT_FALSE(wreck->fires().empty());
    EXPECT_FALSE(wreck->puffs().empty());
    const eng::Rect building = base->mainSprite()->worldBoundingBox();
    for (const auto& fire : wreck->fires()) {
        // A fire's position is relative to its parent, so it is converted before being compared
        // with the building's world box.
        const eng::Vec2 at = fire->parent()->convertToWorldSpace(fire->position());
        EXPECT_TRUE(building.contains(at)) << at.x << ", " << at.y;
    }
    EXPECT_NE(base->mainSprite()->color(), (eng::Color3B{255, 255, 255})) << "scorched";

    // Burning on through the pause: the first fire shows each of its frames in turn.
    ASSERT_TRUE(level->isPaused());
    // A set keeps each texture once, so its size after a second of frames is the number of
    // different pictures the fire has shown, however long each one stayed.
    std::set<const eng::Texture*> shown;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        shown.insert(wreck->fires().front()->texture());
        frames(1);
    }
    EXPECT_EQ(shown.size(), 3u) << "frames 2, 3 and 4 of the small explosion";

    // The repair has to undo both parts of the fallen look: the wreck leaves the scene and the
    // scorched tint goes back to plain white.
    tap(window->healthButton());
    EXPECT_FALSE(base->wreck());
    EXPECT_FALSE(wreck->parent());
    EXPECT_EQ(base->mainSprite()->color(), (eng::Color3B{255, 255, 255}));
}

TEST_F(OutcomeWindowsTest, TheHealthButtonRestoresTheBaseOnlyWithARepairInStock) {
    const ox::AdsRewardHandlers video(true);  // so that the window counts down without a repair
    player()->healths();                      // the free repair a new player gets
    player()->healths(0);
    Lose* window = loseTheLevel();
    ASSERT_TRUE(window);
    // With an empty stock the tap changes nothing: the window stays, the state is still Counting
    // and no time is lost or gained. Two seconds later the timer reads 00:03.
    tap(window->healthButton());
    EXPECT_EQ(gui()->currentWindow(), window) << "no repair: ignored";
    EXPECT_EQ(window->state(), Lose::State::Counting);
    seconds(2);
    EXPECT_EQ(window->timer()->string(), "00:03") << "the countdown goes on";

    player()->healths(2);
    // A successful repair closes the window. The extra reference lets the test read its final
    // state after the HUD has let it go.
    const eng::RefPtr<Lose> held(window);
    tap(window->healthButton());
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_FLOAT_EQ(level->base()->health(), kMaxHealth);
    EXPECT_EQ(player()->healths(), 1);
    EXPECT_EQ(held->state(), Lose::State::Restored);
    // Its countdown is over: nothing comes back when it would have ended.
    seconds(4);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(held->button(Lose::TagRestart));
}

// Covers a level whose last ship is gone while the base lies destroyed. That alone does not win
// it; the repair does, at once, without another ship having to fall.
TEST_F(OutcomeWindowsTest, RestoringTheBaseAfterTheLastShipWinsTheLevel) {
    // One point of health is left, so the ship let through is enough to lose the level.
    level->base()->setDamage(kMaxHealth - 1);  // any ship that arrives destroys it
    QBWaveManager* waves = level->waveManager();
    // The reference keeps the chosen ship's object alive, so the comparison in the loop cannot
    // mistake another ship for it.
    eng::RefPtr<QBEnemy> spared;
    ASSERT_TRUE(runUntil(
        [&] {
            if (gui()->nextWaveButton()) {
                pressStartWave();
            }
            // One ship of the last wave, chosen once, is let through.
            if (!spared && !waves->hasWavesLeft() && !level->enemies().empty()) {
                spared = level->enemies().back();
            }
            for (const auto& e : std::vector(level->enemies())) {
                if (e != spared && !e->isDestroyed()) {
                    e->setDamage(1000.f, QBProjectile::Laser);
                }
            }
            return open<Lose>() != nullptr;
        },
        kFramesPerSecond * 300));
    // The rest of the last wave shot down, and the ship that hit the base gone.
    ASSERT_TRUE(runUntil(
        [&] {
            // The spared ship is no longer an exception: whatever is still flying is shot down,
            // including ships that leave the queue during the wait.
            for (const auto& e : std::vector(level->enemies())) {
                if (!e->isDestroyed()) {
                    e->setDamage(1000.f, QBProjectile::Laser);
                }
            }
            // Both have to be empty, since ships still queued would keep the last wave going after
            // the field is clear.
            return level->enemies().empty() && waves->nEnemiesInQueue() == 0;
        },
        kFramesPerSecond * 60));
    ASSERT_FALSE(level->isWon());
    // The repair button is gone once the countdown has ended, so this tap relies on the window
    // still counting.
    tap(open<Lose>()->healthButton());
    EXPECT_TRUE(level->isWon());
    EXPECT_TRUE(open<Complete>());
    // The repair gives back the full health, so the level counts as perfect although the base had
    // fallen.
    EXPECT_EQ(player()->levelStatus("level_0_0"), QBLevelInfo::Perfect);
}

TEST_F(OutcomeWindowsTest, AFreeRepairKeepsTheLevelPausedUntilTheVideoRewardsIt) {
    // The reward handlers have to be in place before the level is lost, or the window would open
    // without its free repair button.
    const ox::AdsRewardHandlers video(true);
    Lose* window = loseTheLevel();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->freeHealthButton());
    const eng::RefPtr<Lose> held(window);
    tap(window->freeHealthButton());
    EXPECT_EQ(logged("Free Health Pressed"), 1);
    EXPECT_EQ(window->state(), Lose::State::WatchingVideo);
    EXPECT_TRUE(window->button(Lose::TagRestart)) << "the ways out show at once";
    EXPECT_FALSE(window->freeHealthButton());
    // Longer than the five seconds of the countdown: while the video is awaited, the passing of
    // time neither closes the window nor resumes the level.
    seconds(6);
    EXPECT_EQ(gui()->currentWindow(), window);
    EXPECT_TRUE(level->isPaused());
    EXPECT_EQ(level->base()->health(), 0.f);

    // Another network's reward is not this one's.
    QBPlatformServices::onVideoRewardReceived(3, 1);
    EXPECT_EQ(gui()->currentWindow(), window);

    // Noted just before the reward, to tell a free repair from one taken out of the stock.
    const int healths = player()->healths();
    QBPlatformServices::onVideoRewardReceived(QBPlatformServices::kFreeHealthVideo, 1);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_FLOAT_EQ(level->base()->health(), kMaxHealth);
    EXPECT_EQ(player()->healths(), healths) << "no repair is spent";
    // A second report of the same reward changes nothing more.
    level->base()->setDamage(10);
    QBPlatformServices::onVideoRewardReceived(QBPlatformServices::kFreeHealthVideo, 1);
    EXPECT_FLOAT_EQ(level->base()->health(), kMaxHealth - 10);
}

// The video is on offer but its button is not pressed before the time is up. A reward that arrives
// in the Ended state must neither close the window nor raise the base.
TEST_F(OutcomeWindowsTest, ARewardAfterTheCountdownRanOutIsIgnored) {
    const ox::AdsRewardHandlers video(true);
    Lose* window = loseTheLevel();
    ASSERT_TRUE(window);
    seconds(5.1);
    ASSERT_EQ(window->state(), Lose::State::Ended);
    QBPlatformServices::onVideoRewardReceived(QBPlatformServices::kFreeHealthVideo, 1);
    EXPECT_EQ(gui()->currentWindow(), window);
    EXPECT_EQ(level->base()->health(), 0.f);
}

// No reward handlers are set here, so the empty services from SetUp apply and the window has no
// video to offer.
TEST_F(OutcomeWindowsTest, WithoutAVideoThereIsNoFreeRepair) {
    Lose* window = loseTheLevel();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->freeHealthButton());
    EXPECT_EQ(logged("Free Health Available=No"), 1);
}

TEST_F(OutcomeWindowsTest, ASurvivalRunShowsItsScoreOnceTheCountdownIsOver) {
    // Opens the window directly with a survival result. The number passed is not shown as it
    // stands: 12 appears as a score of 84.
    gui()->showLevelLoseWindow(12);
    Lose* window = open<Lose>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title()->string(), "Your base was\n  destroyed");
    // Just past the five seconds. Until then the title tells of the destroyed base, and the score
    // takes its place when the countdown ends.
    seconds(5.1);
    EXPECT_EQ(window->title()->string(), "Your score: 84");

    // With nothing to offer, at once.
    gui()->closeWindow(window, true);
    player()->healths(0);
    gui()->showLevelLoseWindow(12);
    window = open<Lose>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title()->string(), "Your score: 84");
}

// ------------------------------------------------------------------------------- pausing

TEST_F(OutcomeWindowsTest, ThePauseWindowsSwitchesStayInStepWithTheSettings) {
    QBAppSettings* settings = QBAppSettings::instance();
    // The checks below rest on both settings being on at the start. A pushed toggle stands for a
    // setting that is off.
    ASSERT_TRUE(settings->soundEnabled());
    ASSERT_TRUE(settings->musicEnabled());
    tap(gui()->pauseButton());
    auto* pause = open<QBLevelPauseWindow>();
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->soundToggle()->isPushed());
    EXPECT_FALSE(pause->musicToggle()->isPushed());

    tap(pause->soundToggle());
    EXPECT_FALSE(settings->soundEnabled());
    EXPECT_TRUE(settings->musicEnabled());
    EXPECT_EQ(gui()->currentWindow(), pause) << "the window stays open";
    // Two taps bring the music back to where it was, so a toggle works in both directions while
    // the window stays open.
    tap(pause->musicToggle());
    tap(pause->musicToggle());
    EXPECT_TRUE(settings->musicEnabled());

    gui()->closeWindow(pause, true);
    EXPECT_FALSE(level->isPaused());
    tap(gui()->pauseButton());
    // The same window object is used again, so its toggles have to match the settings each time it
    // opens, not just when it is built.
    EXPECT_EQ(open<QBLevelPauseWindow>(), pause) << "the same window again";
    EXPECT_TRUE(pause->soundToggle()->isPushed());
    EXPECT_FALSE(pause->musicToggle()->isPushed());
    EXPECT_FALSE(settings->soundEnabled());

    // Switched back on elsewhere, the toggle follows when the window opens again.
    gui()->closeWindow(pause, true);
    // Changed directly in the settings while the window is closed, so the toggle cannot have
    // learned of it from a tap.
    settings->soundEnabled(true);
    tap(gui()->pauseButton());
    EXPECT_FALSE(pause->soundToggle()->isPushed());
}

// Settings open in the pause window's place with the level still paused, flip what they say
// at once, and closing them brings the pause window back, not the battle.
TEST_F(OutcomeWindowsTest, ThePauseWindowsSettingsTakeItsPlaceAndGiveItBack) {
    QBAppSettings* settings = QBAppSettings::instance();
    tap(gui()->pauseButton());
    auto* pause = open<QBLevelPauseWindow>();
    ASSERT_TRUE(pause);
    tap(pause->button(QBLevelPauseWindow::TagSettings));
    auto* window = open<QBSettingsWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(level->isPaused());
    // Opening the settings puts the pause window aside without closing it, which is why the level
    // stays paused and the same window can come back.
    EXPECT_EQ(gui()->windowsWaiting(), 1u) << "the pause window waits";

    // Goes through the window's own list of switches, so one added there is tested as well. The
    // loop expects each setting to start switched off.
    for (const QBSettingsWindow::Switch& which : QBSettingsWindow::switches()) {
        SCOPED_TRACE(which.caption);
        QBTextButton* button = window->switchButton(which.caption);
        ASSERT_TRUE(button);
        // The getter is stored as a pointer to a member function, so it is called on the settings
        // object through ->*.
        EXPECT_FALSE((settings->*which.get)());
        EXPECT_EQ(button->label()->string(), QBSettingsWindow::shownText(which, false));
        tap(button);
        EXPECT_TRUE((settings->*which.get)());
        EXPECT_EQ(button->label()->string(), QBSettingsWindow::shownText(which, true));
        EXPECT_EQ(button->caption(), which.caption) << "scripts press it by the same name";
    }
    // The sound is switched off here to see, after closing, whether the pause window picks up a
    // change made in another window.
    tap(window->soundToggle());
    EXPECT_FALSE(settings->soundEnabled());

    tap(window->closeButton());
    EXPECT_EQ(open<QBLevelPauseWindow>(), pause);
    EXPECT_TRUE(level->isPaused());
    EXPECT_TRUE(pause->soundToggle()->isPushed()) << "the pause window's switch follows";
    // With nothing left waiting, closing the pause window resumes the level and leaves no window
    // open.
    gui()->closeWindow(pause, true);
    EXPECT_FALSE(level->isPaused());
    EXPECT_FALSE(gui()->currentWindow());
}

TEST_F(OutcomeWindowsTest, ThePauseWindowsWaysOutOpenTheirMenus) {
    const std::pair<int, const char*> cases[] = {
        {QBLevelPauseWindow::TagLevels, "QBLevelSelectMenu"},
        {QBLevelPauseWindow::TagMainMenu, "QBMainMenu"},
    };
    for (const auto& [tag, scene] : cases) {
        // Each case leaves its level through the tap below, so the next one needs a level of its
        // own to pause.
        start(0, 0);
        tap(gui()->pauseButton());
        auto* pause = open<QBLevelPauseWindow>();
        ASSERT_TRUE(pause);
        tap(pause->button(tag));
        const eng::Scene* running = eng::Director::instance().runningScene();
        ASSERT_TRUE(running);
        EXPECT_STREQ(QBScene::contentOf(running)->className(), scene);
    }
    EXPECT_EQ(logged("starting the main menu"), 0);
}

}  // namespace
}  // namespace battle_test
