// What the HUD tells the player about the battle, played through the touch dispatcher: the
// base's health as a bar and a figure, the star marks only where stars are earned, the wave
// counter and the pictures of the ships the coming wave sends, and where all of them stand on
// every screen we ship for.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBWaveManager.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/drivers/StateDump.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/hud/QBBaseGauge.h"
#include "game/ui/hud/QBHudWeapons.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBWaveBoard.h"

namespace battle_test {
namespace {

bool dumpShows(const std::string& text) {
    const std::vector<std::string> labels = StateDump::visibleLabels();
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

class HudReadoutsTest : public BattleTest {
protected:
    explicit HudReadoutsTest(eng::Size visible = {800, 480}) : BattleTest(visible) {}

    void SetUp() override {
        BattleTest::SetUp();
        // The committed icon's size.
        eng::TextureCache::instance().addTexture(QBBaseGauge::kBaseIcon,
                                                 ui_test::whiteTexture(14, 12));
    }

    // Closes the notices a level opens at its start, one after another.
    void closeStartWindows() {
        for (int i = 0; i < 10 && gui()->currentWindow(); ++i) {
            gui()->closeWindow(gui()->currentWindow(), true);
            frames(1);
        }
        ASSERT_FALSE(gui()->currentWindow());
    }
    // Shoots down whatever flies until the start-wave button is back or the level is won, and
    // returns the kinds of ship that came, each once, in the order they first appeared.
    std::vector<int> playWave() {
        std::vector<int> came;
        runUntil(
            [&] {
                for (const auto& e : std::vector(level->enemies())) {
                    const int type = static_cast<int>(e->type());
                    if (std::find(came.begin(), came.end(), type) == came.end()) {
                        came.push_back(type);
                    }
                    e->setDamage(1000.f, QBProjectile::Laser);
                }
                return gui()->nextWaveButton() != nullptr || level->isWon();
            },
            60 * 300);
        return came;
    }
};

TEST_F(HudReadoutsTest, TheHealthFigureFollowsAHitAndARepair) {
    start(0, 0);
    QBPlayerInfo::instance()->healths(1);
    const QBBaseGauge* gauge = gui()->baseGauge();
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->figureLabel()->string(), "50/50");
    EXPECT_TRUE(dumpShows("50/50"));

    pressStartWave();
    ASSERT_TRUE(runUntil([&] { return level->base()->health() < 50; }, 60 * 60));
    const float hit = QBEnemyCatalog::record(0)->baseDamage;  // the first wave's ships
    const std::string afterHit = QBBaseGauge::figure(50 - hit, 50);
    EXPECT_EQ(afterHit, std::to_string(50 - static_cast<int>(hit)) + "/50");
    EXPECT_EQ(gauge->figureLabel()->string(), afterHit);
    EXPECT_TRUE(dumpShows(afterHit));
    EXPECT_FALSE(dumpShows("50/50"));
    EXPECT_FLOAT_EQ(gauge->bar()->value(), (50 - hit) / 50);

    // A repair shows the full figure at once; the bar sweeps up to it.
    tap(gui()->healthButton());
    EXPECT_EQ(gauge->figureLabel()->string(), "50/50");
    EXPECT_EQ(QBPlayerInfo::instance()->healths(), 0);
    const auto filled = [gauge] {
        const eng::Sprite* fill = gauge->bar()->fill();
        return fill->scaleX() * fill->contentSize().width / gauge->bar()->innerSize().width;
    };
    EXPECT_LT(filled(), 0.99f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(filled(), 1.f);
}

TEST(BaseGaugeFigure, ReadsTheHealthRoundedUpOfTheWhole) {
    const struct {
        float health;
        const char* shown;
    } cases[] = {
        {50.f, "50/50"}, {35.f, "35/50"}, {34.5f, "35/50"}, {0.2f, "1/50"}, {0.f, "0/50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QBBaseGauge::figure(c.health, 50.f), c.shown) << c.health;
    }
}

TEST_F(HudReadoutsTest, StarMarksStandOnTheBarOnlyWhereStarsAreEarned) {
    const struct {
        bool survival;
        bool marks;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        if (c.survival) {
            eng::Director::instance().replaceScene(QBLevel::freeModeScene());
            frames(2);
            level = QBLevel::m_instance;
            ASSERT_TRUE(level->freeMode());
        } else {
            start(0, 0);
        }
        const QBBaseGauge* gauge = gui()->baseGauge();
        ASSERT_TRUE(gauge);
        EXPECT_EQ(gauge->hasStarMarks(), c.marks);
        // The frame and the fill, and for each mark its line and its row of stars.
        EXPECT_EQ(gauge->bar()->children().size(), c.marks ? 6u : 2u) << c.survival;
        EXPECT_EQ(gauge->figureLabel()->string(), "50/50");
    }
}

TEST_F(HudReadoutsTest, TheCounterAndTheComingShipsFollowTheWaves) {
    start(0, 7);  // three waves, the first of four kinds
    closeStartWindows();
    const QBWaveBoard* board = gui()->waveBoard();
    ASSERT_TRUE(board);
    const int total = level->waveManager()->wavesTotal();
    ASSERT_EQ(total, 3);
    for (int wave = 1; wave <= total; ++wave) {
        // Between waves: the wave to come, and a picture of each kind it sends.
        const std::string counter = QBWaveBoard::counterText(wave, total);
        EXPECT_EQ(counter, "Wave " + std::to_string(wave) + "/3");
        EXPECT_EQ(board->counter()->string(), counter);
        EXPECT_TRUE(dumpShows(counter)) << wave;
        const std::vector<int> pictured = board->iconTypes();
        ASSERT_FALSE(pictured.empty()) << wave;
        EXPECT_TRUE(board->card());
        EXPECT_EQ(board->icons().size(), pictured.size());
        EXPECT_EQ(StateDump::level()["nextWaveIcons"].get<std::vector<int>>(), pictured);

        // During the wave: the same number, no pictures; the ships that come are the kinds
        // pictured, in the order pictured.
        pressStartWave();
        EXPECT_EQ(board->counter()->string(), counter);
        EXPECT_TRUE(board->iconTypes().empty());
        EXPECT_FALSE(board->card());
        EXPECT_TRUE(StateDump::level()["nextWaveIcons"].empty());
        EXPECT_EQ(playWave(), pictured) << wave;
        if (wave == 1) {
            EXPECT_EQ(pictured.size(), 4u);
        }
    }
    ASSERT_TRUE(level->isWon());
    EXPECT_EQ(board->counter()->string(), "Wave 3/3");
    EXPECT_TRUE(board->iconTypes().empty());
}

TEST_F(HudReadoutsTest, SurvivalHasNoWaveBoard) {
    eng::Director::instance().runWithScene(QBLevel::freeModeScene());
    frames(2);
    level = QBLevel::m_instance;
    ASSERT_TRUE(level && level->freeMode());
    EXPECT_FALSE(gui()->waveBoard());
    EXPECT_TRUE(StateDump::level()["nextWaveIcons"].empty());
    for (const std::string& label : StateDump::visibleLabels()) {
        EXPECT_EQ(label.rfind("Wave ", 0), std::string::npos) << label;
    }
}

TEST_F(HudReadoutsTest, ACoolingSuperWeaponKeepsItsIconDimmedUnderTheRefill) {
    start(0, 0);
    closeStartWindows();
    const QBHudWeapons& weapons = gui()->weapons();
    const struct {
        const char* name;
        QBIconButton* button;
        eng::Sprite* icon;
        eng::Sprite* dimmed;
    } cases[] = {
        {"meteors", gui()->meteorsButton(), gui()->meteorIcon(), weapons.dimmedMeteorIcon()},
        {"mines", gui()->minesButton(), gui()->mineIcon(), weapons.dimmedMineIcon()}};
    QBPlayerInfo::instance()->meteors(1);
    QBPlayerInfo::instance()->mines(1);
    const eng::Rect wholeFrame{0, 0, QBHudWeapons::kIconSize.width, QBHudWeapons::kIconSize.height};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.dimmed) << c.name;
        EXPECT_FALSE(c.dimmed->isVisible()) << c.name << ": the icon alone while ready";
        tap(c.button);
        // The refill starts empty, over the whole picture, dimmed, in the same place and drawn
        // first.
        EXPECT_EQ(c.icon->textureRect().size.height, 0.f) << c.name;
        EXPECT_TRUE(c.dimmed->isVisible()) << c.name;
        EXPECT_EQ(c.dimmed->textureRect(), wholeFrame) << c.name;
        EXPECT_EQ(c.dimmed->color(), QBHudWeapons::kDimmedInk) << c.name;
        EXPECT_EQ(c.dimmed->position(), c.icon->position()) << c.name;
        const auto& drawn = gui()->children();
        EXPECT_LT(std::find(drawn.begin(), drawn.end(), c.dimmed),
                  std::find(drawn.begin(), drawn.end(), c.icon))
            << c.name;
    }
    seconds(QBHudWeapons::kCooldownSteps * QBHudWeapons::kCooldownStep + 0.1);
    for (const auto& c : cases) {
        EXPECT_EQ(c.icon->textureRect(), wholeFrame) << c.name;
        EXPECT_FALSE(c.dimmed->isVisible()) << c.name;
        EXPECT_TRUE(c.button->isEnabled()) << c.name;
    }
}

TEST(WaveBoardIcons, APictureFitsItsCellAtAWholeScaleAndNeverBelowItsOwnSize) {
    const struct {
        float height, cell;
        int scale;
    } cases[] = {{10, 22, 2}, {10, 20, 2}, {10, 19.9f, 1}, {30, 22, 1}, {30, 66, 2}, {0, 22, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(QBWaveBoard::iconScale(c.height, c.cell), c.scale)
            << c.height << " in " << c.cell;
    }
}

// The readouts at a screen size we ship for: each on screen and clear of the HUD's controls
// and of each other, with the level whose first wave sends the most kinds of ship.
struct Screen {
    eng::Size size;
    friend void PrintTo(const Screen& s, std::ostream* os) {
        *os << s.size.width << "x" << s.size.height;
    }
};

class HudReadoutsLayoutTest : public HudReadoutsTest, public ::testing::WithParamInterface<Screen> {
protected:
    HudReadoutsLayoutTest() : HudReadoutsTest(GetParam().size) {}
};

TEST_P(HudReadoutsLayoutTest, TheReadoutsStayOnScreenAndClearOfTheControls) {
    const auto inside = [](const eng::Rect& outer, const eng::Rect& r) {
        return r.minX() >= outer.minX() && r.maxX() <= outer.maxX() && r.minY() >= outer.minY() &&
               r.maxY() <= outer.maxY();
    };
    const auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() &&
               b.minY() < a.maxY();
    };
    start(1, 5);  // ten kinds in its one wave
    closeStartWindows();
    const eng::Rect screen(0, 0, GetParam().size.width, GetParam().size.height);
    const QBBaseGauge* gauge = gui()->baseGauge();
    const QBWaveBoard* board = gui()->waveBoard();
    ASSERT_TRUE(gauge && board && board->card());
    EXPECT_EQ(board->iconTypes().size(), 10u);

    struct Part {
        std::string name;
        eng::Rect box;
    };
    std::vector<Part> readouts = {{"health bar", gauge->bar()->worldBoundingBox()},
                                  {"health figure", gauge->figureLabel()->worldBoundingBox()},
                                  {"wave counter", board->counter()->worldBoundingBox()},
                                  {"next wave card", board->card()->worldBoundingBox()}};
    ASSERT_TRUE(gauge->icon());
    readouts.push_back({"base icon", gauge->icon()->worldBoundingBox()});
    std::vector<Part> others = {{"money", gui()->moneyLabel()->worldBoundingBox()},
                                {"start wave", gui()->nextWaveButton()->worldBoundingBox()}};
    for (const QBButton* b : {static_cast<const QBButton*>(gui()->pauseButton()),
                              static_cast<const QBButton*>(gui()->meteorsButton()),
                              static_cast<const QBButton*>(gui()->minesButton()),
                              static_cast<const QBButton*>(gui()->healthButton())}) {
        others.push_back({b->caption(), b->worldBoundingBox()});
    }
    for (const eng::RefPtr<eng::Sprite>& icon : board->icons()) {
        EXPECT_TRUE(inside(board->card()->worldBoundingBox(), icon->worldBoundingBox()));
    }
    for (size_t i = 0; i < readouts.size(); ++i) {
        EXPECT_TRUE(inside(screen, readouts[i].box)) << readouts[i].name;
        for (const Part& other : others) {
            EXPECT_FALSE(overlap(readouts[i].box, other.box))
                << readouts[i].name << " / " << other.name;
        }
        // The figure and the icon hang under the bar, not on it.
        for (size_t j = i + 1; j < readouts.size(); ++j) {
            EXPECT_FALSE(overlap(readouts[i].box, readouts[j].box))
                << readouts[i].name << " / " << readouts[j].name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudReadoutsLayoutTest,
                         ::testing::Values(Screen{{800, 480}}, Screen{{960, 540}},
                                           Screen{{1280, 720}}, Screen{{1920, 1080}},
                                           Screen{{2340, 1080}}, Screen{{1024, 768}}));

}  // namespace
}  // namespace battle_test
