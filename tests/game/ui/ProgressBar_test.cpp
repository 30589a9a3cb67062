// Bar geometry per border type, value clamping, the refill sweep, colours and markers.

#include "game/ui/QBProgressBar.h"
#include "game/ui/QBTurretParameterScale.h"
#include "tests/game/ui/UiFixture.h"

using ui_test::kGlyph;
using ui_test::UiTest;

namespace {

// The fill's drawn rectangle in the bar's own space.
eng::Rect fillRect(const QBProgressBar* bar) {
    // The bounding box includes the fill's scale, so it gives the size as drawn and not the size
    // of the picture that is stretched.
    return bar->fill()->boundingBox();
}

}  // namespace

using ProgressBarTest = UiTest;

TEST_F(ProgressBarTest, GeometryPerBorder) {
    struct Case {
        const char* what;
        float width, height;
        QBProgressBar::BorderType border;
        eng::Rect fullFill;
    };
    // The fill lies inside the border on all four sides. A thin border takes 1 from each, so 78x8
    // leaves 76x6 starting at (1, 1); a thick one takes 2, so 100x10 leaves 96x6 starting at (2,
    // 2).
    const Case cases[] = {
        {"thin", 78, 8, QBProgressBar::BorderThin, {1, 1, 76, 6}},
        {"thick", 100, 10, QBProgressBar::BorderThick, {2, 2, 96, 6}},
        {"none", 50, 5, QBProgressBar::BorderNone, {0, 0, 50, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBProgressBar* bar = QBProgressBar::create(c.width, c.height, c.border);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->contentSize(), eng::Size(c.width, c.height));
        // The anchor is the middle of the left edge, so a bar is placed by where its fill begins.
        EXPECT_EQ(bar->anchorPoint(), eng::Vec2(0, 0.5f));
        // A new bar starts full, which is why the sweep tests first set it to 0.
        EXPECT_EQ(bar->value(), 1.f);
        EXPECT_EQ(fillRect(bar), c.fullFill);
        EXPECT_EQ(bar->fill()->color(), QBProgressBar::kDefaultFillColour);
        if (c.border == QBProgressBar::BorderNone) {
            EXPECT_EQ(bar->frame(), nullptr);
        } else {
            ASSERT_NE(bar->frame(), nullptr);
            EXPECT_EQ(bar->frame()->boundingBox(), eng::Rect(0, 0, c.width, c.height));
            EXPECT_EQ(bar->children().front(), bar->frame()) << "the frame is behind the fill";
        }
    }
}

TEST_F(ProgressBarTest, SetValueClampsToTheBar) {
    struct Case {
        float value, expectedValue, expectedWidth;
    };
    // A thin 78 x 8 bar: 76 points inside.
    const Case cases[] = {
        {0.5f, 0.5f, 38}, {-0.3f, 0, 0}, {1.7f, 1, 76}, {0, 0, 0}, {0.25f, 0.25f, 19},
    };
    // One bar goes through all the rows, so every value is also set on top of the one before, for
    // example full after empty. A width worked out from the current width instead of the full 76
    // would fail.
    QBProgressBar* bar = QBProgressBar::create(78, 8, QBProgressBar::BorderThin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->setValue(c.value);
        EXPECT_FLOAT_EQ(bar->value(), c.expectedValue);
        const eng::Rect fill = fillRect(bar);
        EXPECT_FLOAT_EQ(fill.size.width, c.expectedWidth);
        EXPECT_FLOAT_EQ(fill.size.height, 6);
        // The corner stays put at every value, even at zero width: the fill grows and shrinks at
        // its right end only.
        EXPECT_EQ(fill.origin, eng::Vec2(1, 1));
    }
}

TEST_F(ProgressBarTest, AnimateValueSweepsAtOneBarPerSecond) {
    // A thick border leaves 104 - 4 = 100 points inside, so a fill width reads directly as a
    // percentage.
    QBProgressBar* bar = show(QBProgressBar::create(104, 10, QBProgressBar::BorderThick));
    bar->setValue(0);
    bar->animateValue(1);
    // The stored value and the drawn width part here: value() already gives the target, while the
    // fill is still empty and catches up with the ticks.
    EXPECT_EQ(bar->value(), 1.f) << "the value is taken at once";
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 0);
    ticks(30);
    // At one bar per second, 30 ticks bring the fill halfway. The small tolerance is for rounding
    // in the added time steps; the end of the sweep is checked more strictly.
    EXPECT_NEAR(fillRect(bar).size.width, 50, 0.01);
    ticks(30);
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 100);
    EXPECT_EQ(bar->fill()->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(fillRect(bar).size.height, 6) << "the sweep keeps the height";
}

TEST_F(ProgressBarTest, SetValueDuringASweepStopsItAndJumps) {
    QBProgressBar* bar = show(QBProgressBar::create(104, 10, QBProgressBar::BorderThick));
    bar->setValue(0);
    bar->animateValue(1);
    // Twelve ticks draw about 20 of the 100 points, so the sweep is still well under way when the
    // new value arrives.
    ticks(12);
    bar->setValue(0.25f);
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 25);
    // These are enough ticks for the old sweep to have finished. Had setValue only moved the fill
    // without stopping it, the width would have gone on to 100.
    ticks(60);
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 25);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(ProgressBarTest, ALaterSweepDecidesWhereTheFillEnds) {
    // An earlier, longer sweep must not finish after a later one and leave the fill short.
    QBProgressBar* bar = show(QBProgressBar::create(104, 10, QBProgressBar::BorderThick));
    bar->setValue(0);
    bar->animateValue(0.5f);
    // After six ticks the fill is at about 10 of the 50 it is heading for, so the second sweep
    // begins while the first is running. The 60 ticks that follow outlast both.
    ticks(6);
    bar->animateValue(0.8f);
    ticks(60);
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 80);
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
}

TEST_F(ProgressBarTest, AFallingOrOverfullAnimateIsShownAtOnceWithinTheBar) {
    QBProgressBar* bar = show(QBProgressBar::create(104, 10, QBProgressBar::BorderThick));
    // The bar is still full, so 0.3 is a fall. No tick is run before the check: only a rise is
    // swept, and a lower value is drawn at once.
    bar->animateValue(0.3f);
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 30);
    bar->setValue(0.9f);
    // The target is limited to 1 before the sweep, so the fill ends at 100 and not at 150, beyond
    // the frame.
    bar->animateValue(1.5f);
    ticks(60);
    EXPECT_FLOAT_EQ(fillRect(bar).size.width, 100);
}

TEST_F(ProgressBarTest, FillColourIsRememberedAcrossSetValue) {
    QBProgressBar* bar = QBProgressBar::create(35, 5, QBProgressBar::BorderThin);
    const eng::Color3B green{120, 191, 76};
    bar->setValueBarColor(green);
    EXPECT_EQ(bar->fill()->color(), green);
    bar->fill()->setColor({255, 255, 255});  // e.g. a flash
    // Setting a value also puts the remembered colour back, so a colour set straight on the fill
    // lasts only until the next value. A lasting change has to go through setValueBarColor.
    bar->setValue(0.4f);
    EXPECT_EQ(bar->fill()->color(), green);
    EXPECT_EQ(bar->valueBarColor(), green);
}

TEST_F(ProgressBarTest, MarkersStandOnTheFillWithTheirNodeOnTheBottomEdge) {
    QBProgressBar* bar = QBProgressBar::create(100, 10, QBProgressBar::BorderThick);
    eng::Node* badge = eng::Node::create();
    badge->setContentSize({20, 10});
    // The bar already has children for its frame and fill. Counting from here keeps the indices
    // below right whatever their number.
    const size_t before = bar->childCount();
    bar->addMarker(0.55f, {255, 255, 255}, 1, badge);
    bar->addMarker(0.85f, {0, 0, 255}, 2, nullptr);
    // The first marker adds its line and then the badge, the second only its line because its node
    // is null. The lines are therefore at before and before + 2.
    ASSERT_EQ(bar->childCount(), before + 3);

    const auto* first = static_cast<eng::Sprite*>(bar->children()[before]);
    const eng::Rect line = first->boundingBox();
    // A marker's place is measured along the inside of the bar, not its full width: 2 + 0.55 * 96
    // = 54.8. It is the middle of the line that stands there, so a thicker line does not shift the
    // mark.
    EXPECT_FLOAT_EQ(line.midX(), 2 + 0.55f * 96);
    EXPECT_FLOAT_EQ(line.minY(), 2);
    EXPECT_FLOAT_EQ(line.size.width, 1);
    EXPECT_FLOAT_EQ(line.size.height, 6);
    EXPECT_EQ(first->color(), (eng::Color3B{255, 255, 255}));

    EXPECT_EQ(badge->parent(), bar);
    EXPECT_EQ(badge->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(badge->position().x, line.midX());
    // The bar's bottom edge is y = 0, and with a centred anchor half of the 10 high badge hangs
    // below it.
    EXPECT_FLOAT_EQ(badge->position().y, 0);

    const auto* second = static_cast<eng::Sprite*>(bar->children()[before + 2]);
    EXPECT_FLOAT_EQ(second->boundingBox().midX(), 2 + 0.85f * 96);
    EXPECT_FLOAT_EQ(second->boundingBox().size.width, 2);
    EXPECT_EQ(second->color(), (eng::Color3B{0, 0, 255}));
}

TEST_F(ProgressBarTest, ParameterScaleHangsAThinBarUnderItsCaption) {
    QBTurretParameterScale* row = QBTurretParameterScale::create("Fire speed", 1.7f);
    ASSERT_NE(row, nullptr);
    eng::Label* label = row->label();
    EXPECT_EQ(label->string(), "Fire speed");
    EXPECT_EQ(label->color(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(label->boundingBox().origin, eng::Vec2(0, -kGlyph)) << "top-left at the origin";

    QBProgressBar* bar = row->bar();
    EXPECT_EQ(bar->borderType(), QBProgressBar::BorderThin);
    // The caption takes y from -8 to 0 and the bar follows without a gap from -16 to -8. The whole
    // row thus hangs down from its origin.
    EXPECT_EQ(bar->boundingBox(), eng::Rect(0, -kGlyph - 8, 78, 8));
    EXPECT_EQ(bar->value(), 1.f) << "values above 1 show a full bar";

    EXPECT_FLOAT_EQ(QBTurretParameterScale::create("Range", 0.5f)->bar()->value(), 0.5f);
}
