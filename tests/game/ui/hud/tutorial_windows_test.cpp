// The tutorial pages in a running level, pressed the way the player presses them: the first
// level's pages turn back and forth under a paused level and end with the start banner, the
// fourth page follows the first wave once, and pages whose picture is missing never leave the
// level unstarted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBWaveManager.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBNewTurretsWindow.h"
#include "game/ui/hud/QBTutorialWindow.h"
#include "game/ui/hud/QBTutorialWindow3.h"

namespace battle_test {
namespace {

// The pictures' size in the game's art.
constexpr int kPictureW = 380;
constexpr int kPictureH = 220;

std::string pictureFile(int page) {
    return "tutorial_" + std::to_string(page) + ".png";
}

class TutorialTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int page = QBTutorialWindow::kFirstPage; page <= QBTutorialWindow::kLastPage; ++page) {
            eng::TextureCache::instance().addTexture(pictureFile(page),
                                                     ui_test::whiteTexture(kPictureW, kPictureH));
        }
    }

    QBTutorialWindow* page() const {
        return dynamic_cast<QBTutorialWindow*>(gui()->currentWindow());
    }
    // Taps the open page's button of `caption`.
    void press(const std::string& caption) {
        QBTutorialWindow* open = page();
        ASSERT_TRUE(open) << caption;
        for (const auto& button : open->buttons()) {
            if (button->caption() == caption) {
                tap(button.get());
                return;
            }
        }
        FAIL() << "no " << caption << " on page " << open->page();
    }
    // Start banners on the field now.
    int banners() const {
        int n = 0;
        for (const eng::Node* child : level->actorsNode()->children()) {
            const auto* label = dynamic_cast<const eng::Label*>(child);
            n += label && label->string().starts_with("Level ") ? 1 : 0;
        }
        return n;
    }
    // Kills whatever flies until the wave is over and the start-wave button is back.
    bool clearWave() {
        return runUntil(
            [this] {
                for (const auto& e : std::vector(level->enemies())) {
                    e->setDamage(1000.f, QBProjectile::Laser);
                }
                return gui()->nextWaveButton() != nullptr && level->enemies().empty();
            },
            60 * 120);
    }
};

TEST_F(TutorialTest, EachPagesButtonsSitOnThePicturesBottomEdge) {
    // The automatic "To battle": nine 8-unit glyphs and the margins (10 each side, 7 above
    // and below).
    const float toBattleW = 9 * ui_test::kGlyph + 2 * QBButton::kHorizontalMargin;
    const float toBattleH = ui_test::kGlyph + 2 * QBButton::kVerticalMargin;
    struct Button {
        std::string caption;
        eng::Size size;
        eng::Vec2 centre;
    };
    const float small = -kPictureH / 2.f + 30;  // one 30-unit button above the bottom
    const std::vector<std::vector<Button>> pages = {
        {{"Next", {50, 30}, {kPictureW / 2.f - 50, small}}},
        {{"Back", {50, 30}, {50 - kPictureW / 2.f, small}},
         {"Next", {50, 30}, {kPictureW / 2.f - 50, small}}},
        {{"To battle",
          {toBattleW, toBattleH},
          {kPictureW / 2.f - toBattleW / 2.f - 15, -kPictureH / 2.f + toBattleH}}},
        {{"Ok", {50, 30}, {0, small}}},
        {{"Ok", {50, 30}, {0, small}}},
    };
    for (int n = QBTutorialWindow::kFirstPage; n <= QBTutorialWindow::kLastPage; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        QBTutorialWindow* window = QBTutorialWindow::createPage(n);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->page(), n);
        EXPECT_EQ(window->className(), "QBTutorialWindow" + std::to_string(n));
        EXPECT_EQ(window->tag(), QBWindow::WindowUntagged);
        EXPECT_EQ(window->picture()->texture(),
                  eng::TextureCache::instance().textureForKey(pictureFile(n)));
        EXPECT_EQ(window->picture()->position(), eng::Vec2(0, 0));
        const std::vector<Button>& expected = pages[static_cast<size_t>(n - 1)];
        ASSERT_EQ(window->buttons().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const QBTextButton* b = window->buttons()[i].get();
            EXPECT_EQ(b->caption(), expected[i].caption);
            EXPECT_EQ(b->contentSize(), expected[i].size) << expected[i].caption;
            EXPECT_EQ(b->position(), expected[i].centre) << expected[i].caption;
        }
    }
    EXPECT_FALSE(QBTutorialWindow::createPage(0));
    EXPECT_FALSE(QBTutorialWindow::createPage(6));
}

TEST_F(TutorialTest, PagesTurnBackAndForthUnderAPausedLevelAndToBattleShowsTheBannerOnce) {
    start(0, 0);
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->page(), 1);
    EXPECT_EQ(gui()->currentWindow()->scale(), QBAppSettings::guiScale());
    EXPECT_FALSE(startWaveButton()->isEnabled());
    // A window that waits its turn (a new-turret notice) waits for the whole tutorial.
    gui()->openInTurn(QBNewTurretsWindow::create(TurretLaser, 2));
    EXPECT_EQ(gui()->windowsWaiting(), 1u);

    const std::pair<const char*, int> turns[] = {
        {"Next", 2}, {"Back", 1}, {"Next", 2}, {"Next", 3}};
    for (const auto& [caption, expected] : turns) {
        SCOPED_TRACE(caption);
        press(caption);
        ASSERT_TRUE(page());
        EXPECT_EQ(page()->page(), expected);
        EXPECT_TRUE(level->isPaused());
        EXPECT_TRUE(gui()->currentOverlay()) << "dimmed";
        EXPECT_EQ(gui()->windowsWaiting(), 1u);
        EXPECT_EQ(banners(), 0);
    }
    // Only the last page's own window is in the interface: the turned pages are gone.
    int pages = 0;
    for (const eng::Node* child : gui()->children()) {
        pages += dynamic_cast<const QBTutorialWindow*>(child) ? 1 : 0;
    }
    EXPECT_EQ(pages, 1);

    press(QBTutorialWindow::kCaptionToBattle);
    EXPECT_EQ(banners(), 1);
    EXPECT_TRUE(dynamic_cast<QBNewTurretsWindow*>(gui()->currentWindow())) << "its turn now";
    gui()->closeWindow(gui()->currentWindow(), true);
    EXPECT_FALSE(level->isPaused());
    EXPECT_TRUE(startWaveButton()->isEnabled());
    level->showLevelInfoOnStart();
    EXPECT_EQ(banners(), 1) << "the banner shows once a level";
}

// The close button stands inside the picture's top-right corner, like every window's, and is
// captioned for scripts and for Esc.
TEST_F(TutorialTest, TheCloseButtonStandsInsideThePicturesCorner) {
    start(0, 0);
    ASSERT_TRUE(page() && page()->closeButton());
    const QBIconButton* close = page()->closeButton();
    EXPECT_EQ(close->caption(), QBWindow::kCaptionClose);
    const eng::Rect picture = page()->picture()->worldBoundingBox();
    const eng::Rect box = close->worldBoundingBox();
    EXPECT_LE(box.maxX(), picture.maxX());
    EXPECT_LE(box.maxY(), picture.maxY());
    EXPECT_GT(box.minX(), picture.midX());
    EXPECT_GT(box.minY(), picture.midY());
}

// Closing a page ends the lesson there: a page of the first level's start sequence goes to
// battle with the start banner (as "To battle" does), the page after the first wave only
// closes, the second level's page shows its banner.
TEST_F(TutorialTest, ClosingAPageEndsTheLessonWithTheBannerItsSequenceShows) {
    const struct {
        int levelIndex;
        std::vector<std::string> before;  // presses that lead to the page
        int page;
        int banners;
    } cases[] = {
        {0, {}, 1, 1},
        {0, {"Next"}, 2, 1},
        {0, {"Next", "Next"}, 3, 1},
        {1, {}, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        start(0, c.levelIndex);
        for (const std::string& caption : c.before) {
            press(caption);
        }
        ASSERT_TRUE(page());
        ASSERT_EQ(page()->page(), c.page);
        tap(page()->closeButton());
        EXPECT_FALSE(gui()->currentWindow());
        EXPECT_FALSE(level->isPaused());
        EXPECT_EQ(banners(), c.banners);
        EXPECT_TRUE(startWaveButton() && startWaveButton()->isEnabled());
    }

    // The fourth page, after the first wave: closed, and the level simply goes on.
    start(0, 0);
    tap(page()->closeButton());
    pressStartWave();
    ASSERT_TRUE(clearWave());
    ASSERT_TRUE(page());
    ASSERT_EQ(page()->page(), 4);
    tap(page()->closeButton());
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(level->waveManager()->wavesStarted(), 1);
}

TEST_F(TutorialTest, TheFourthPageFollowsTheFirstLevelsFirstWaveOnly) {
    start(0, 0);
    press("Next");
    press("Next");
    press("To battle");
    ASSERT_FALSE(gui()->currentWindow());

    pressStartWave();
    ASSERT_TRUE(clearWave());
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->page(), 4);
    EXPECT_TRUE(level->isPaused());
    press("Ok");
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(level->waveManager()->wavesStarted(), 1);

    // A base repair between the waves checks the field again: no second lesson.
    level->base()->setDamage(10);
    level->useFreeHealth();
    EXPECT_FALSE(gui()->currentWindow());

    pressStartWave();
    ASSERT_TRUE(clearWave());
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_EQ(level->waveManager()->wavesStarted(), 2);
}

TEST_F(TutorialTest, TheSecondLevelOpensOnTheFifthPageAndItsOkShowsTheBanner) {
    start(0, 1);
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->page(), 5);
    EXPECT_TRUE(level->isPaused());
    EXPECT_EQ(banners(), 0);
    press("Ok");
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(banners(), 1);

    pressStartWave();
    ASSERT_TRUE(clearWave());
    EXPECT_FALSE(gui()->currentWindow()) << "the fourth page is the first level's";
}

TEST_F(TutorialTest, MissingPicturesNeverLeaveTheLevelWithoutItsBanner) {
    auto& cache = eng::TextureCache::instance();
    // Without the first page the level starts as any other.
    cache.removeTextureForKey(pictureFile(1));
    start(0, 0);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(banners(), 1);

    // Without the next page the tutorial ends where it is.
    cache.addTexture(pictureFile(1), ui_test::whiteTexture(kPictureW, kPictureH));
    cache.removeTextureForKey(pictureFile(2));
    start(0, 0);
    ASSERT_TRUE(page());
    press("Next");
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(banners(), 1);
}

TEST_F(TutorialTest, APageOutsideALevelIgnoresItsButtons) {
    start(0, 2);
    const eng::RefPtr<QBTutorialWindow> loose(QBTutorialWindow3::create());
    ASSERT_TRUE(loose);
    loose->closeBtnCallback(nullptr, 0);
    loose->nextBtnCallback(nullptr, 0);
    EXPECT_EQ(banners(), 1) << "only the level's own start banner";
    EXPECT_NE(gui()->currentWindow(), loose.get());
}

}  // namespace
}  // namespace battle_test
