// Where the outcome and pause windows put their parts: everything on the panel and nothing
// over anything else, with the game font's line height and the test font's, and the scale
// that fits each window on the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBTurretWindowLayout.h"
#include "support/LayoutChecks.h"

namespace {

using testing_support::overlap;

using Layout = QBOutcomeWindowLayout;

// A named box of a window, so that a failed check can say which part left the panel or which two
// met. The box starts at its lower left corner, with y running upwards.
struct Part {
    std::string name;
    eng::Rect box;
};

// Turns a centre, as the layout gives for many parts, into a box: 140 x 64 centred on (0, 0)
// becomes (-70, -32, 140, 64).
eng::Rect centredOn(eng::Vec2 at, eng::Size size) {
    return {at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height};
}

// EXPECT rather than ASSERT lets one run report every part out of place. Each pair is compared
// once, since j starts after i. Only listed parts are checked, so a part added to a window has to
// be added to its test's list as well.
void expectOnThePanelAndApart(const eng::Rect& panel, const std::vector<Part>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const eng::Rect& box = parts[i].box;
        // Touching the panel's edge still counts as being on it.
        EXPECT_TRUE(box.minX() >= panel.minX() && box.maxX() <= panel.maxX() &&
                    box.minY() >= panel.minY() && box.maxY() <= panel.maxY())
            << parts[i].name << " leaves the panel";
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(overlap(box, parts[j].box)) << parts[i].name << " / " << parts[j].name;
        }
    }
}

// The sizes of the art and of the longest texts, in 8-unit glyphs.
constexpr eng::Size kShareIcon{32, 32};
constexpr eng::Size kPicture{140, 64};
constexpr eng::Size kPerfectTitle{197, 32};
constexpr eng::Size kStar{23, 24};
constexpr float kGlyph = 8;
// Enlarges the box of the "Victory" text. complete() is not told this scale, so the box checked is
// only as large as this number makes it.
constexpr float kVictoryScale = 1.8f;

TEST(OutcomeWindowLayoutTest, TheCompleteWindowsPartsStayOnThePanelAndApart) {
    // Two line heights, perfect or not, earned or not: eight windows, each laid out and checked on
    // its own.
    for (const float line : {8.f, 9.f}) {
        for (const bool perfect : {false, true}) {
            for (const bool earned : {false, true}) {
                SCOPED_TRACE(testing::Message() << "line " << line << (perfect ? " perfect" : "")
                                                << (earned ? " earned" : ""));
                // The panel is asked for with the earned flag, and all positions below come from
                // this one rectangle, so it has to be made anew for each case.
                const eng::Rect panel = QBTurretWindowLayout::panel(Layout::completePanel(earned));
                const Layout::Complete at =
                    Layout::complete(panel, kShareIcon, kPicture, kPerfectTitle, line, perfect);
                std::vector<Part> parts;
                for (size_t i = 0; i < at.shareIcons.size(); ++i) {
                    const eng::Vec2 corner = at.shareIcons[i];
                    // The layout gives an icon's top left corner, so its box begins one icon
                    // height lower.
                    parts.push_back({"share " + std::to_string(i),
                                     {corner.x, corner.y - kShareIcon.height, kShareIcon.width,
                                      kShareIcon.height}});
                }
                parts.push_back({"picture", centredOn(at.picture, kPicture)});
                // The perfect title stands in place of both the "Victory" text and the stars. Only
                // one of the two sets goes on the list, so they may use the same room.
                if (perfect) {
                    // Hung from its top centre, on the panel's centre line.
                    EXPECT_FLOAT_EQ(at.title.x, panel.midX());
                    parts.push_back({"title",
                                     {at.title.x - 0.5f * kPerfectTitle.width,
                                      at.title.y - kPerfectTitle.height, kPerfectTitle.width,
                                      kPerfectTitle.height}});
                } else {
                    // Seven glyphs at scale 1.8 are 100.8 wide; the height follows the line, 14.4
                    // for a line of 8 and 16.2 for one of 9.
                    parts.push_back({"Victory", centredOn(at.victory, {7 * kGlyph * kVictoryScale,
                                                                       line * kVictoryScale})});
                    // Three stars and the two gaps between them: 69 units plus twice the gap.
                    const float stars = 3 * kStar.width + 2 * at.starGap;
                    parts.push_back({"stars", centredOn(at.stars, {stars, kStar.height})});
                }
                for (int row = 0; row < 4; ++row) {
                    // firstRow is the middle of the top row, and the other three follow downwards.
                    const float y = at.firstRow - static_cast<float>(row) * at.rowStep;
                    // "Enemies killed: 100%" and "+100" on one line, caption left, value right.
                    parts.push_back(
                        {"row " + std::to_string(row),
                         {at.captionLeft, y - line / 2.f, at.valueRight - at.captionLeft, line}});
                }
                // The rows' lines stand apart: an 8-unit glyph in a 9-unit line touched the next.
                EXPECT_GE(at.rowStep - line, 2.f);
                if (earned) {
                    parts.push_back({"earned", centredOn({panel.midX(), Layout::earnedRow(panel)},
                                                         {200, Layout::kEarnedRowHeight - 4})});
                }
                // The caption's 20 glyphs, a space and the value's 4 need 200 units. The row's box
                // above runs from caption to value as one piece, so it cannot show the two
                // meeting; this check does.
                EXPECT_GE(at.valueRight - at.captionLeft, (20 + 1 + 4) * kGlyph);
                // bottomRow returns finished boxes, not centres, so they go on the list as they
                // are.
                for (const eng::Rect& b :
                     Layout::bottomRow(panel, std::vector<eng::Size>(3, Layout::kCompleteButton))) {
                    parts.push_back({"button", b});
                }
                expectOnThePanelAndApart(panel, parts);
            }
        }
    }
}

// The window is checked in two states, while the timer counts and after it has ended. Each state
// has its own list, so the repair row and the defeat picture may take the same room; the title is
// in both.
TEST(OutcomeWindowLayoutTest, TheLoseWindowsPartsStayOnThePanelAndApart) {
    const eng::Rect panel = QBTurretWindowLayout::panel(Layout::kLosePanel);
    // The repair row at its widest: the health button and "free health !".
    constexpr eng::Size kHealthButton{41, 34};
    constexpr eng::Size kFreeHealth{13 * kGlyph + 20, 40};
    constexpr eng::Size kDefeat{140, 80};
    for (const float line : {8.f, 9.f}) {
        SCOPED_TRACE(testing::Message() << "line " << line);
        // The heights go in unscaled, with the title counted as two lines. The text scale is
        // applied when the boxes are made below.
        const Layout::Lose at = Layout::lose(panel, 2 * line, line);
        const float s = Layout::kLoseTextScale;
        const Part title{"title", centredOn(at.title, {14 * kGlyph * s, 2 * line * s})};
        // 41 + 10 + 124 = 175 units. The row is centred on x = 0 and takes the height of its
        // taller part, 40.
        const float rowWidth = kHealthButton.width + 10 + kFreeHealth.width;
        const float rowTop = at.restoreRowTop;
        const std::vector<Part> counting = {
            title,
            {"restore", centredOn(at.restore, {17 * kGlyph * s, line * s})},
            {"timer", centredOn(at.timer, {5 * kGlyph * s, line * s})},
            {"repairs",
             {-rowWidth / 2.f, rowTop - kFreeHealth.height, rowWidth, kFreeHealth.height}},
            // "(9 left)" hangs under the row, from the health button's left edge.
            {"stock", {-rowWidth / 2.f, rowTop - kFreeHealth.height - line, 8 * kGlyph, line}},
        };
        expectOnThePanelAndApart(panel, counting);

        // The picture is placed by kDefeatAnchor, a fraction of its size, so that share of its
        // width and height is taken off to reach the lower left corner.
        std::vector<Part> ended = {
            title,
            {"defeat",
             {at.defeat.x - Layout::kDefeatAnchor.x * kDefeat.width,
              at.defeat.y - Layout::kDefeatAnchor.y * kDefeat.height, kDefeat.width,
              kDefeat.height}},
        };
        // Three equal buttons and one of another size, so the row is also tried with mixed widths.
        std::vector<eng::Size> exits(3, Layout::kExitButton);
        exits.push_back({71, 50});  // the bestiary's picture button
        for (const eng::Rect& b : Layout::bottomRow(panel, exits)) {
            ended.push_back({"way out", b});
        }
        expectOnThePanelAndApart(panel, ended);
    }
}

TEST(OutcomeWindowLayoutTest, ThePauseWindowsPartsStayOnThePanelAndApart) {
    const eng::Rect panel = QBTurretWindowLayout::panel(Layout::kPausePanel);
    const Layout::Pause at = Layout::pause(panel);
    std::vector<Part> parts = {{"settings", centredOn(at.settings, Layout::kSettingsButton)},
                               {"sound", centredOn(at.sound, Layout::kToggle)},
                               {"music", centredOn(at.music, Layout::kToggle)}};
    for (const eng::Vec2& b : at.buttons) {
        parts.push_back({"button", centredOn(b, Layout::kExitButton)});
    }
    expectOnThePanelAndApart(panel, parts);
    // The layout gives centres; half the height comes off to reach the button's lower edge, which
    // is 15 units above the panel's.
    EXPECT_FLOAT_EQ(at.buttons[0].y - Layout::kExitButton.height / 2.f, panel.minY() + 15.f);
}

// The wanted scale is kept if the panel fits both ways, otherwise lowered to the next whole one
// that does. The lose panel at 4 would be 1680 x 820 on 1600 x 700, so it gets 3, which makes 1260
// x 615. Below 1 the scale may be a fraction: a panel 300 wide on a screen 150 wide gets 0.5.
TEST(OutcomeWindowLayoutTest, AWindowTooLargeForTheScreenTakesTheLargestWholeScaleThatFits) {
    struct Case {
        eng::Size panel, screen;
        float guiScale, expected;
    };
    const Case cases[] = {
        {Layout::kCompletePanel, {800, 480}, 2, 1},     // 600 x 520 is too tall
        {Layout::kLosePanel, {800, 480}, 2, 1},         // 840 x 410 is too wide
        {Layout::kPausePanel, {800, 480}, 2, 2},        // fits
        {Layout::kCompletePanel, {1280, 720}, 2, 2},    // fits
        {Layout::kLosePanel, {1600, 700}, 4, 3},        // the largest whole one below
        {Layout::kCompletePanel, {150, 260}, 1, 0.5f},  // not even at 1: a fraction
        {Layout::kLosePanel, {1260, 615}, 3, 3},        // exactly the screen fits
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Layout::fitScale(c.panel, c.screen, c.guiScale), c.expected)
            << c.panel.width << "x" << c.panel.height << " on " << c.screen.width << "x"
            << c.screen.height << " at " << c.guiScale;
    }
}

}  // namespace
