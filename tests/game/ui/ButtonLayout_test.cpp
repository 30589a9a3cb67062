// Automatic sizing and content placement of the button family.

#include <string>

#include "engine/render/Sprite.h"
#include "game/menus/QBEnemyButton.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBSellButton.h"
#include "game/ui/QBTextButton.h"
#include "tests/game/ui/UiFixture.h"

using ui_test::kGlyph;
using ui_test::UiTest;

namespace {

constexpr eng::Color3B kInk{78, 79, 115};
constexpr eng::Color3B kWhite{255, 255, 255};

// The picture is cut from the corner of the icon sheet; its size is what the layout tests care
// about.
eng::Sprite* iconOf(float w, float h) {
    return eng::Sprite::create(QBUiArt::kIcons, {0, 0, w, h});
}

// Both backgrounds have to match, or the button would change size when pressed. A failed ASSERT
// leaves this helper and not the calling test.
void expectBackgroundsSized(const eng::TouchButton* b, eng::Size size) {
    ASSERT_NE(b->normalBackground(), nullptr);
    ASSERT_NE(b->highlightedBackground(), nullptr);
    EXPECT_EQ(b->normalBackground()->contentSize(), size);
    EXPECT_EQ(b->highlightedBackground()->contentSize(), size);
}

}  // namespace

using ButtonLayoutTest = UiTest;

TEST_F(ButtonLayoutTest, IconButtonSizes) {
    struct Case {
        const char* what;
        bool withIcon;
        eng::Size icon;
        float width, height;
        eng::Size expected;
    };
    // An automatic side is the icon's plus a margin of 20 across and 14 up: 25 + 20 = 45 and 25 +
    // 14 = 39. Each side is decided by itself, so width 50 goes with 23 + 14 = 37. Without an icon
    // the size is 40x28, and an explicit size is kept even when the 38x38 icon sticks out of
    // 30x20.
    const Case cases[] = {
        {"automatic around a 25x25 icon", true, {25, 25}, 0, 0, {45, 39}},
        {"negative sides are automatic too", true, {25, 25}, -1, -5, {45, 39}},
        {"automatic without an icon", false, {}, 0, 0, {40, 28}},
        {"explicit width, automatic height", true, {22, 23}, 50, 0, {50, 37}},
        {"explicit both, smaller than the icon", true, {38, 38}, 30, 20, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Sprite* icon = c.withIcon ? iconOf(c.icon.width, c.icon.height) : nullptr;
        QBIconButton* b = QBIconButton::create(icon, nullptr, c.width, c.height, record());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->contentSize(), c.expected);
        expectBackgroundsSized(b, c.expected);
        if (icon) {
            // The button takes the icon as its child and places it by its middle, so in 45x39 it
            // sits at 22.5, 19.5.
            EXPECT_EQ(icon->parent(), b);
            EXPECT_EQ(icon->position(), eng::Vec2(c.expected.width / 2, c.expected.height / 2));
            EXPECT_EQ(icon->anchorPoint(), eng::Vec2(0.5f, 0.5f));
        }
        EXPECT_FALSE(b->zoomOnTouchDown());
    }
}

TEST_F(ButtonLayoutTest, IconsStartNormalAndAreBothCentred) {
    eng::Sprite* normal = iconOf(25, 25);
    eng::Sprite* highlighted = iconOf(21, 19);
    QBIconButton* b = QBIconButton::create(normal, highlighted, 0, 0, record());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(highlighted->isVisible());
    // The two icons differ in size yet share one centre, so the picture does not jump when they
    // change places.
    EXPECT_EQ(highlighted->position(), normal->position());
    EXPECT_FALSE(normal->texture()->isAntiAliased());
}

// The scale multiplies the margins along with the text but leaves an explicit side alone. Play at
// scale 2 is (4 x 8 + 20) x 2 = 104 wide and (8 + 14) x 2 = 44 high. Back at scale 3 keeps its
// width of 100 and gets (8 + 14) x 3 = 66 for the height.
TEST_F(ButtonLayoutTest, TextButtonSizes) {
    struct Case {
        std::string text;
        float width, height, scale;
        eng::Size expected;
    };
    // Captions are 8 points per character and per line in the test font.
    const Case cases[] = {
        {"Ok", 0, 0, 1, {2 * kGlyph + 20, kGlyph + 14}},
        {"Play", 0, 0, 2, {(4 * kGlyph + 20) * 2, (kGlyph + 14) * 2}},
        {"Start\nwave", 0, 0, 1, {5 * kGlyph + 20, 2 * kGlyph + 14}},
        {"Bestiary", 100, 40, 1, {100, 40}},
        {"Back", 100, 0, 3, {100, (kGlyph + 14) * 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QBTextButton* b =
            QBTextButton::create(c.text, c.width, c.height, record(), c.scale, kInk, kWhite);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->contentSize(), c.expected);
        expectBackgroundsSized(b, c.expected);
        eng::Label* label = b->label();
        EXPECT_EQ(label->scale(), c.scale);
        EXPECT_EQ(label->position(), eng::Vec2(c.expected.width / 2, c.expected.height / 2));
        EXPECT_EQ(label->alignment(), eng::TextAlignment::Center);
        EXPECT_EQ(label->color(), kInk);
        // Scripts press text buttons by their caption.
        EXPECT_EQ(b->caption(), c.text);
    }
}

TEST_F(ButtonLayoutTest, FixedSizeButtons) {
    QBSellButton* sell = QBSellButton::create(20, 10, 10, record());
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->contentSize(), eng::Size(50, 50));
    ASSERT_NE(sell->icon(), nullptr);
    EXPECT_EQ(sell->icon()->contentSize(), eng::Size(22, 23));

    // The 30x20 pictures have no say in the size, which is 100x60.
    QBEnemyButton* enemy = QBEnemyButton::create(QBEnemy::AssaultEnemy3, iconOf(30, 20),
                                                 iconOf(30, 20), false, record());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->contentSize(), eng::Size(100, 60));

    QBButton* plain = QBButton::create(75, 40, record());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->contentSize(), eng::Size(75, 40));
}

TEST_F(ButtonLayoutTest, EnemyButtonShowsOnlyThePictureItsKnowledgeAllows) {
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "known" : "unseen");
        eng::Sprite* knownIcon = iconOf(40, 30);
        eng::Sprite* unseenIcon = iconOf(40, 30);
        QBEnemyButton* b =
            QBEnemyButton::create(QBEnemy::AssaultEnemy6, knownIcon, unseenIcon, known, record());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isKnown(), known);
        EXPECT_EQ(b->icon(), known ? knownIcon : unseenIcon);
        EXPECT_EQ((known ? knownIcon : unseenIcon)->parent(), b);
        // The picture that was not chosen is not added to the button, so it has no parent.
        EXPECT_EQ((known ? unseenIcon : knownIcon)->parent(), nullptr);
        EXPECT_EQ(b->icon()->position(), eng::Vec2(50, 30));
        if (known) {
            // A button for an unseen enemy carries no enemy object, so callers of enemy() must
            // check for null.
            ASSERT_NE(b->enemy(), nullptr);
            EXPECT_EQ(b->enemy()->type(), QBEnemy::AssaultEnemy6);
        } else {
            EXPECT_EQ(b->enemy(), nullptr);
        }
        // The flag can change later; what is shown was decided at init.
        b->setKnown(!known);
        EXPECT_EQ(b->icon(), known ? knownIcon : unseenIcon);
    }
}

TEST_F(ButtonLayoutTest, MissingArtMakesNoButton) {
    // With the textures gone the backgrounds cannot be made, and create() then returns null rather
    // than a button without art. Callers must check the result.
    eng::TextureCache::instance().removeAllTextures();
    EXPECT_EQ(QBButton::create(50, 30, record()), nullptr);
    EXPECT_EQ(QBIconButton::create(nullptr, nullptr, 0, 0, record()), nullptr);
}
