// The turret windows in a running level, reached the way the player reaches them: taps on
// slots, turrets and window buttons go through the touch dispatcher, the sale's question
// through the native dialog of the fake platform.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBLevelOutcome.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretMatchup.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/drivers/StateDump.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Helper.h"
#include "game/services/ox/HelperDialogHandlers.h"
#include "game/ui/QBFigureText.h"
#include "game/ui/QBIconButtonWithPrice.h"
#include "game/ui/QBPrice.h"
#include "game/ui/QBSellButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBTurretParameterScale.h"
#include "game/ui/hud/QBFieldMarks.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBLevelPauseWindow.h"
#include "game/ui/hud/QBNewTurretsWindow.h"
#include "game/ui/hud/QBShopTypeCard.h"
#include "game/ui/hud/QBShopWindow.h"
#include "game/ui/hud/QBSlotBuyConfirmWindow.h"
#include "game/ui/hud/QBTurretInfoWindow.h"
#include "game/ui/hud/QBTurretMoveWindow.h"
#include "game/ui/hud/QBTurretPicture.h"
#include "game/ui/hud/QBTurretWindowLayout.h"
#include "support/LayoutChecks.h"

namespace battle_test {
namespace {

using testing_support::inside;
using testing_support::overlap;

// Head sheets are three 16 x 24 frames, cannon sheets three 6 x 12 frames.
constexpr int kHeadFrameW = 16;
constexpr int kHeadH = 24;
constexpr int kCannonFrameW = 6;
constexpr int kCannonH = 12;
constexpr int kPlatformH = 20;  // the level fixture's platform

// A new turret stands ready after rising for about 0.9 s.
constexpr int kRiseFrames = 60;
// A moved turret sinks and rises again at its new slot in about 1.8 s.
constexpr int kMoveFrames = 120;

// The smallest rectangle that holds both boxes. The shop test starts with a button's box and
// widens it part by part, so the result is the whole column a type takes on the screen.
eng::Rect unite(const eng::Rect& a, const eng::Rect& b) {
    const float left = std::min(a.minX(), b.minX());
    const float bottom = std::min(a.minY(), b.minY());
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left,
            std::max(a.maxY(), b.maxY()) - bottom};
}

// The tests share one running level, 0:0 unless a test starts another, and act on it mostly by
// taps at world positions. The helpers read the interface afresh on each call, because windows and
// slot buttons change under the taps. A test that must look at a node after it has left the screen
// holds it in a RefPtr of its own.
class TurretWindowsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto& cache = eng::TextureCache::instance();
        // Each turret row's sheets get a plain texture of known size, a head sheet being 48 x 24
        // and a cannon sheet 18 x 12. One frame of each is then 16 x 24 and 6 x 12, the sizes the
        // picture test expects.
        for (const auto& [type, levels] : QBTurretsDB::instance()->rows()) {
            for (const auto& [lvl, row] : levels) {
                cache.addTexture(row.headSprite, ui_test::whiteTexture(3 * kHeadFrameW, kHeadH));
                // A row may have no cannon sheet, and then there is no key to store a texture
                // under.
                if (!row.cannonSprite.empty()) {
                    cache.addTexture(row.cannonSprite,
                                     ui_test::whiteTexture(3 * kCannonFrameW, kCannonH));
                }
            }
        }
        // The level starts last, so that the sheets are already in the cache when its nodes are
        // built.
        start(0, 0);
    }
    void TearDown() override {
        // Nothing stored for the next test.
        ox::Helper::shared()->onDialogBoxCallback(ox::Helper::DialogBoxButton2);
        // The base fixture goes down after the answer above, so a question still pending meets its
        // "No" while the level and its windows exist.
        BattleTest::TearDown();
    }

    QBPlayerInfo* player() const { return QBPlayerInfo::instance(); }
    int gold() const { return player()->moneyTotal(); }
    QBWindow* window() const { return gui()->currentWindow(); }
    template <typename W>
    W* open() const {
        // Gives null both when no window is open and when the open one is of another kind, so one
        // ASSERT_TRUE on the result settles that the right window is there.
        return dynamic_cast<W*>(window());
    }
    // The button the slot shows now (free, for sale or move target).
    eng::TouchButton* slotButton(int tag) const {
        // Asked anew for each tap: the slot shows a different button when its state changes, and a
        // kept pointer could be to one that is no longer shown.
        return gui()->getSlot(tag)->area()->shownButton();
    }
    // Places a turret without the shop, at whatever level the test needs. The result is the last
    // entry of the level's list, so it relies on new turrets being added at the end. The pointer
    // does not own the turret; a test that removes it and looks at it afterwards wraps it in a
    // RefPtr.
    QBTurret* build(int type, int slot, int turretLevel) {
        level->addTurretToSlot(type, slot, turretLevel);
        return level->turrets().back().get();
    }
    // For points on the field or anywhere on the screen, where there is no node to hand over. The
    // frame afterwards lets the level act on the tap before the test looks.
    void tapAt(eng::Vec2 at) {
        backend.tap(at);
        frames(1);
    }
    // The level's invariant under any taps: paused exactly while a window is open.
    void expectPausedOnlyUnderAWindow(const std::string& where) const {
        // Comparing the two as equals catches both failures: a window over a running level, and a
        // level left paused with nothing open to resume it.
        EXPECT_EQ(level->isPaused(), window() != nullptr) << where;
    }

    ox::HelperDialogHandlers dialogs;
};

// ------------------------------------------------------------------------------- the shop

TEST_F(TurretWindowsTest, ALaserBuiltThroughTheShopCostsItsPriceAndTakesTheSlot) {
    // The figures below rest on this start: 60 less the laser's 40 leaves 20.
    ASSERT_EQ(gold(), 60);
    tap(slotButton(0));
    QBShopWindow* shop = open<QBShopWindow>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(gui()->state(), QBLevelGui::State::Shopping);
    EXPECT_TRUE(level->isPaused());
    // The purchase closes the shop, and this button is tapped once more after that. The reference
    // keeps it alive for the second tap.
    const eng::RefPtr<QBButton> laser(shop->button(TurretLaser));
    tap(laser.get());
    EXPECT_EQ(gold(), 20);
    EXPECT_EQ(gui()->getSlot(0)->state(), QBTurretSlot::Occupied);
    ASSERT_EQ(level->turrets().size(), 1u);
    EXPECT_EQ(level->turrets()[0]->type(), TurretLaser);
    EXPECT_EQ(level->turrets()[0]->level(), 1);
    EXPECT_EQ(level->turrets()[0]->slot(), gui()->getSlot(0));
    // The purchase itself closes the shop and lets the level run on; no separate close is needed.
    EXPECT_FALSE(window());
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(gui()->state(), QBLevelGui::State::Free);

    // The same button again (a late second tap of a double tap) finds no shop and pays nothing.
    tap(laser.get());
    EXPECT_EQ(gold(), 20);
    EXPECT_EQ(level->turrets().size(), 1u);
}

TEST_F(TurretWindowsTest, ShopButtonsArePadlockedForTypesTheLevelForbidsAndRedWhenShort) {
    // Level 0:0 allows lasers (40) and plasma (55), never rockets.
    struct Case {
        int gold;
        int type;
        bool locked;
        bool enabled;
    };
    // 40 is exactly the laser's price and 55 exactly the plasma's, so equal gold must be enough,
    // while 54 is one short. The rocket with 1000 gold shows that a padlock comes from the level's
    // rules and not from the money.
    const Case cases[] = {
        {1000, TurretRocket, true, false}, {1000, TurretLaser, false, true},
        {40, TurretLaser, false, true},    {54, TurretPlasma, false, false},
        {55, TurretPlasma, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, type " + std::to_string(c.type));
        // The gold is set before the slot is tapped, so this case's shop opens with this case's
        // amount.
        player()->setMoney(c.gold);
        tap(slotButton(1));
        QBShopWindow* shop = open<QBShopWindow>();
        ASSERT_TRUE(shop);
        QBButton* button = shop->button(c.type);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->caption(), QBShopWindow::caption(c.type));
        EXPECT_EQ(button->isEnabled(), c.enabled);
        // Each shop button is a QBIconButton, which can carry a padlock. Those for sale are also a
        // QBIconButtonWithPrice, so the second cast below gives null exactly for a padlocked type.
        auto* icon = dynamic_cast<QBIconButton*>(button);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->padlock() != nullptr, c.locked);
        auto* priced = dynamic_cast<QBIconButtonWithPrice*>(button);
        EXPECT_EQ(priced == nullptr, c.locked) << "a padlocked type shows no price";
        if (priced) {
            EXPECT_EQ(priced->price(), QBTurretsDB::instance()->buildPrice(c.type));
            EXPECT_EQ(priced->priceNode()->label()->color(),
                      c.enabled ? QBPrice::kAffordableColour : QBPrice::kUnaffordableColour);
        }
        // A disabled button is also tapped: the same window must still be current, which shows
        // that the tap neither bought anything nor closed the shop.
        if (!c.enabled) {
            tap(button);
            EXPECT_EQ(window(), shop) << "a disabled button does nothing";
        }
        // Closed after each case, so that the next tap on the slot opens a new shop with the new
        // amount of gold.
        gui()->closeWindow(shop, true);
    }
    EXPECT_TRUE(level->turrets().empty());
    // The last case's 55, untouched: no tap in the loop was meant to spend anything.
    EXPECT_EQ(gold(), 55);
}

TEST_F(TurretWindowsTest, TheShopsRowIsCentredWithRoomForEachTypesColumn) {
    tap(slotButton(0));
    QBShopWindow* shop = open<QBShopWindow>();
    ASSERT_TRUE(shop);
    std::vector<eng::Rect> boxes;
    for (int type : {TurretLaser, TurretPlasma, TurretRocket}) {
        const eng::Rect box = shop->button(type)->worldBoundingBox();
        boxes.push_back(box);
        // World boxes are in screen units while the layout's constants are in the window's own, so
        // each expected size and gap is multiplied by the shop's scale.
        EXPECT_FLOAT_EQ(box.size.width, 50.f * shop->scale());
    }
    const float s = shop->scale();
    const float gap = QBTurretWindowLayout::kShopGap;
    EXPECT_FLOAT_EQ(boxes[1].minX() - boxes[0].maxX(), gap * s);
    EXPECT_FLOAT_EQ(boxes[2].minX() - boxes[1].maxX(), gap * s);
    // The screen is 800 x 480, so 400 is its middle across and 240 its middle upwards. The row is
    // centred as a whole, measured from the first button's left edge to the last one's right edge.
    EXPECT_FLOAT_EQ((boxes[0].minX() + boxes[2].maxX()) / 2.f, 400.f);
    EXPECT_FLOAT_EQ(boxes[1].midY(), 240.f + QBTurretWindowLayout::kShopRowRise * s);
}

TEST_F(TurretWindowsTest, TheShopSaysWhatEachTypeDoesInsideItsOwnColumn) {
    // Level 0:0 allows lasers and plasma, never rockets.
    tap(slotButton(0));
    QBShopWindow* shop = open<QBShopWindow>();
    ASSERT_TRUE(shop);
    const QBTurretsDB* db = QBTurretsDB::instance();
    const eng::Rect panel = shop->panel()->worldBoundingBox();
    // Taken once, after the shop has opened. The captions and figures are looked for among the
    // labels that are really visible, not read from the nodes that should hold them.
    const std::vector<std::string> labels = StateDump::visibleLabels();
    const auto shown = [&](const std::string& text) {
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    };
    std::vector<eng::Rect> columns;
    for (int type : {TurretLaser, TurretPlasma, TurretRocket}) {
        SCOPED_TRACE(QBShopWindow::caption(type));
        const QBTurretTypeInfo& row = db->getTurretInfo(type, 1);
        // The damage of a whole salvo over the time of one firing cycle. For example, damage 2
        // with 3 shots from each of 2 cannons every 4 s gives 2 * 6 / 4 = 3.
        const float dps =
            row.damage * static_cast<float>(row.shots * row.cannons) / db->salvoCycle(type, 1);
        EXPECT_TRUE(shown(QBShopWindow::caption(type))) << "its name";
        EXPECT_TRUE(shown("DPS " + QBFigureText::number(dps)));
        // The catalogue keeps the range as a fraction, and the player sees it times 100: 0.4 is
        // given out as 40.
        EXPECT_TRUE(shown("Range " + QBFigureText::number(row.range * 100.f)));

        const eng::Rect button = shop->button(type)->worldBoundingBox();
        QBShopTypeCard* card = shop->card(type);
        ASSERT_TRUE(card);
        // The column begins as the button's own box and grows with each part of the card, so the
        // width limit and the gaps between columns apply to the button and its text together.
        eng::Rect column = button;
        for (const eng::Node* part : card->children()) {
            const eng::Rect box = part->worldBoundingBox();
            EXPECT_TRUE(inside(panel, box));
            EXPECT_LT(box.maxY(), button.minY()) << "under the button";
            column = unite(column, box);
        }
        // The bound holds for the united box: a part that is narrow enough but shifted sideways
        // would still break it.
        EXPECT_LE(column.size.width, QBShopTypeCard::kWidth * shop->scale());
        columns.push_back(column);

        // One picture a ship it is strong against: the top band of the ship's sheet, none
        // over another.
        const std::vector<int>& ships = card->ships();
        // Compared with its order, not just its contents. Picture i belongs to ship i, and the
        // loop below relies on that pairing.
        EXPECT_EQ(ships, QBTurretMatchup::strongAgainst(type));
        ASSERT_EQ(card->pictures().size(), ships.size());
        for (size_t i = 0; i < ships.size(); ++i) {
            const eng::Sprite* picture = card->pictures()[i].get();
            const QBEnemyRecord* ship = QBEnemyCatalog::record(ships[i]);
            const eng::Texture* texture =
                eng::TextureCache::instance().textureForKey(ship->spriteFile);
            // Without the sheet the expected rectangle could not be worked out, so the test stops
            // here and names the missing file.
            ASSERT_TRUE(texture) << ship->spriteFile;
            const eng::Size sheet = texture->pixelSize();
            // Only a third of the sheet's height is shown: of a sheet 96 high, the band from 0 to
            // 32 over the full width.
            EXPECT_EQ(picture->textureRect(), eng::Rect(0, 0, sheet.width, sheet.height / 3.f))
                << ships[i];
            // Going through the earlier pictures alone compares each pair once and spares a
            // picture the comparison with itself.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(
                    overlap(picture->worldBoundingBox(), card->pictures()[j]->worldBoundingBox()))
                    << ships[i] << " over " << ships[j];
            }
        }

        // A type the level does not allow says so where its price would hang.
        eng::Label* notice = shop->notAllowedNotice(type);
        // The notice and the price exclude each other: a forbidden type has the notice, and an
        // allowed one goes on to the branch that demands a price.
        EXPECT_EQ(notice != nullptr, type == TurretRocket);
        if (notice) {
            EXPECT_EQ(notice->string(), QBShopWindow::kNotAllowed);
            const eng::Rect box = notice->worldBoundingBox();
            EXPECT_FLOAT_EQ(box.midX(), button.midX());
            // The notice's middle hangs the same scaled distance under the button's lower edge as
            // a price would.
            EXPECT_FLOAT_EQ(box.midY(), button.minY() - QBIconButton::kPriceDrop * shop->scale());
            EXPECT_TRUE(inside(panel, box));
        } else {
            const auto* priced = dynamic_cast<QBIconButtonWithPrice*>(shop->button(type));
            ASSERT_TRUE(priced && priced->priceNode());
            EXPECT_EQ(priced->price(), row.price);
        }
    }
    // Starts at 1 so that each column has a left neighbour. A strict "greater than" means that
    // columns which merely touch fail as well.
    for (size_t i = 1; i < columns.size(); ++i) {
        EXPECT_GT(columns[i].minX(), columns[i - 1].maxX()) << "columns " << i - 1 << ", " << i;
    }
}

// ------------------------------------------------------------------------------- buying a slot

TEST_F(TurretWindowsTest, ASlotBoughtWithExactlyItsPriceOpensTheShopForIt) {
    // With no free slot left, the empty slots must be offered for sale. The level's count changes
    // first, then the interface is told to bring its slots into line with it.
    level->setFreeSlots(0);
    gui()->updateSlots(0);
    // Read from the level, so the test stays right when the price changes; only its two sides, one
    // short and exact, matter here.
    const int price = level->slotPrice();

    // One short: the money flashes and nothing opens.
    player()->setMoney(price - 1);
    tap(slotButton(2));
    EXPECT_FALSE(window());
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWarningRed);
    EXPECT_FALSE(level->isPaused());

    // "No" pays nothing and leaves the slot for sale.
    player()->setMoney(price);
    tap(slotButton(2));
    QBSlotBuyConfirmWindow* question = open<QBSlotBuyConfirmWindow>();
    ASSERT_TRUE(question);
    // The tag is part of the window's contract and is checked apart from its class.
    EXPECT_EQ(question->tag(), QBWindow::WindowSlotBuyConfirm);
    tap(question->noButton());
    EXPECT_FALSE(window());
    EXPECT_EQ(gold(), price);
    EXPECT_EQ(gui()->getSlot(2)->state(), QBTurretSlot::ForSale);

    tap(slotButton(2));
    question = open<QBSlotBuyConfirmWindow>();
    ASSERT_TRUE(question);
    // Held because the confirmation closes the question, and the old button is tapped again at the
    // end.
    const eng::RefPtr<QBTextButton> yes(question->yesButton());
    tap(yes.get());
    EXPECT_EQ(gold(), 0);
    // The purchase pays the whole price, leaving 0, and raises the count of free slots from 0 to
    // 1.
    EXPECT_EQ(level->freeSlots(), 1);
    EXPECT_EQ(gui()->freeSlotsCount()->string(), "1");
    // What is bought is a count, not a place: once one slot is free, every empty slot shows as
    // free, not just the one that was tapped.
    for (int tag = 0; tag < QBLevelGui::kSlotsCount; ++tag) {
        EXPECT_EQ(gui()->getSlot(tag)->state(), QBTurretSlot::Free) << tag;
    }
    EXPECT_TRUE(open<QBShopWindow>());
    EXPECT_EQ(gui()->pressedSlot(), gui()->getSlot(2)) << "the shop builds on the bought slot";

    // A second confirmation (the old window's button) pays nothing.
    tap(yes.get());
    // The confirmation is also called directly, with no question open. The gold is already 0, so
    // it is the count of free slots, still 1, that shows that nothing was bought again.
    gui()->slotBuyConfirmed();
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(level->freeSlots(), 1);
}

// ------------------------------------------------------------------------------- turret info

TEST_F(TurretWindowsTest, InfoWindowButtonsFollowTheTurretsLevelAndTheLevelsCap) {
    // Level 1:5 caps lasers at 5, plasma and rockets at 4; slots 0 and 1 are free.
    start(1, 5);
    // The level opens with a notice in front. It has to go first, so that the window found later
    // is the turret's.
    gui()->closeWindow(window(), true);  // the new-turret notice
    struct Case {
        int type, level;
        const char* upgrade;  // "" none, "locked", "priced"
        int sell;
    };
    // The price is half of what the type costs from level 1 up to the turret's level, in whole
    // units: 40 / 2 = 20 for a laser 1, and 525 / 2 = 262 for a plasma 4. The lower levels count
    // even though build() places the turret at its level straight away.
    const Case cases[] = {
        {TurretRocket, 2, "priced", 100},  // (75 + 125) / 2
        {TurretPlasma, 4, "locked", 262},  // (55 + 90 + 165 + 215) / 2, half a unit dropped
        {TurretLaser, 5, "", 265},         // the type's top level
        {TurretLaser, 1, "priced", 20},
    };
    // Plenty of gold, so that a disabled upgrade button can be put down to the padlock and not to
    // the price.
    player()->setMoney(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(QBTurretInfoWindow::typeCaption(c.type)) +
                     std::to_string(c.level));
        QBTurret* turret = build(c.type, 0, c.level);
        gui()->showTurretMenu(turret);
        QBTurretInfoWindow* info = open<QBTurretInfoWindow>();
        ASSERT_TRUE(info);
        // The panel's box in its parent's coordinates, because the buttons' positions below are
        // compared in the same space. The titles are compared on the screen and use world boxes
        // instead.
        const eng::Rect panel = info->panel()->boundingBox();
        const float px = panel.minX();
        const float py = panel.minY();
        EXPECT_EQ(panel.size, QBTurretWindowLayout::kInfoPanel);
        // The offsets the buttons had on a panel 200 wide, kept from the panel's middle.
        const float mid = px + panel.size.width / 2.f;
        QBIconButton* upgrade = info->upgradeButton();
        // A missing button has to be ruled out before the padlock is asked for. The three outcomes
        // are no button at the type's top level, a padlock at the level's cap, and a price
        // otherwise.
        const std::string kind = !upgrade ? "" : upgrade->padlock() ? "locked" : "priced";
        EXPECT_EQ(kind, c.upgrade);
        if (upgrade) {
            // With three buttons they stand at -58, 0 and +59 from the panel's middle. Without the
            // upgrade the other two move to -30 and +35, so that no gap is left on the left.
            EXPECT_EQ(upgrade->position(), eng::Vec2(mid - 58, py));
            EXPECT_EQ(upgrade->isEnabled(), kind == "priced");
            EXPECT_EQ(info->sellButton()->position(), eng::Vec2(mid, py));
            EXPECT_EQ(info->moveButton()->position(), eng::Vec2(mid + 59, py));
        } else {
            EXPECT_EQ(info->sellButton()->position(), eng::Vec2(mid - 30, py));
            EXPECT_EQ(info->moveButton()->position(), eng::Vec2(mid + 35, py));
        }
        // Each button's title stands over it, inside the panel, clear of the range bar.
        const eng::Rect panelOnScreen = info->panel()->worldBoundingBox();
        // Row 2 is the range, the bar that the buttons' titles have to stay below.
        const eng::Rect rangeBar = info->parameter(2)->bar()->worldBoundingBox();
        // The upgrade is null at the top level and is skipped in the loop. The cast gives the list
        // a single element type, since the sell button is of a class of its own.
        for (QBIconButton* button :
             {upgrade, info->moveButton(), static_cast<QBIconButton*>(info->sellButton())}) {
            if (!button) {
                continue;
            }
            ASSERT_TRUE(button->title());
            EXPECT_EQ(button->title()->string(), button->caption());
            const eng::Rect title = button->title()->worldBoundingBox();
            const eng::Rect box = button->worldBoundingBox();
            EXPECT_GT(title.minY(), box.maxY()) << button->caption();
            EXPECT_FLOAT_EQ(title.midX(), box.midX()) << button->caption();
            EXPECT_TRUE(inside(panelOnScreen, title)) << button->caption();
            EXPECT_LT(title.maxY(), rangeBar.minY()) << button->caption();
        }
        EXPECT_EQ(info->sellPrice(), c.sell);
        EXPECT_EQ(info->sellButton()->price(), c.sell);
        // The window goes before the turret it shows is taken from its slot.
        gui()->closeWindow(info, true);
        // Taken down again for the next case; the base turret leaves its slot with it.
        gui()->getSlot(0)->put(nullptr);
    }
}

TEST_F(TurretWindowsTest, InfoWindowShowsTheRowsValuesAndAPlasmaFourFiresAtZeroSpeed) {
    struct Case {
        int type, level;
        const char* title;
        float damage, rate, range;
    };
    // The bars hold fractions of a full scale: damage over 5 and range over 0.7, so a laser 2 has
    // 0.85 / 5 = 0.17 and 0.4 / 0.7, about 0.57. The plasma 4's fire speed is a plain 0, which the
    // bar has to show as empty.
    const Case cases[] = {
        {TurretLaser, 2, "Laser 2 lvl", 0.85f / 5.f, 0.1f / 0.2f, 0.4f / 0.7f},
        {TurretPlasma, 4, "Plasma 4 lvl", 7.f / 5.f, 0.f, 0.5f / 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const eng::RefPtr<QBTurret> turret(build(c.type, 0, c.level));
        gui()->showTurretMenu(turret.get());
        QBTurretInfoWindow* info = open<QBTurretInfoWindow>();
        ASSERT_TRUE(info);
        const std::vector<std::string> labels = StateDump::visibleLabels();
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.title), labels.end());
        const float values[] = {c.damage, c.rate, c.range};
        const char* captions[] = {"Damage", "Fire speed", "Range"};
        for (int row = 0; row < 3; ++row) {
            ASSERT_TRUE(info->parameter(row));
            EXPECT_EQ(info->parameter(row)->label()->string(), captions[row]);
            // A bar stops at full: the plasma 4's damage of 7 / 5 = 1.4 is expected as 1.
            EXPECT_FLOAT_EQ(info->parameter(row)->bar()->value(), std::min(values[row], 1.f));
        }
        gui()->closeWindow(info, true);
    }
}

TEST_F(TurretWindowsTest, TheSpotlightsHoleIsTheTurretsDrawnBox) {
    const eng::RefPtr<QBTurret> turret(build(TurretLaser, 0, 1));
    // A scale and a position picked by hand, so that the covers' edges can be worked out from the
    // turret's size alone.
    turret->setScale(2);
    turret->setPosition(300, 40);
    gui()->showTurretMenu(turret.get());
    ASSERT_TRUE(open<QBTurretInfoWindow>());
    eng::Node* spotlight = gui()->currentOverlay();
    ASSERT_TRUE(spotlight);
    EXPECT_EQ(spotlight->parent(), gui());
    // The turret's unscaled box at scale 2, standing on its position.
    const float w = turret->getWidth() * 2.f;
    const float h = turret->getHeight() * 2.f;
    // A turret without size would leave no hole, and the four rectangles would no longer say
    // anything about one.
    ASSERT_GT(w, 0.f);
    ASSERT_GT(h, 0.f);
    // The turret's position is the middle of its lower edge. If it were 32 wide and 80 high as
    // drawn, the hole would run from 284 to 316 across and from 40 to 120 upwards.
    const float left = 300.f - w / 2.f;
    const float top = 40.f + h;
    // The covers above and below span the whole screen, and the left and right ones fill only the
    // height of the hole. So they meet without overlapping, which would make a patch twice as
    // dark. The order is that of the overlay's children.
    const eng::Rect expected[] = {{0, top, 800, 480 - top},
                                  {0, 0, 800, 40},
                                  {0, 40, left, h},
                                  {left + w, 40, 800 - left - w, h}};
    // The four covers, then the range strip over them.
    ASSERT_EQ(spotlight->children().size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        const eng::Node* cover = spotlight->children()[i];
        EXPECT_EQ(cover->worldBoundingBox(), expected[i]) << i;
        EXPECT_EQ(cover->opacity(), QBLevelGui::kDimmerOpacity);
    }
    // Asking again for the selected turret changes nothing.
    gui()->showTurretMenu(turret.get());
    // The same node, not an equal one: the overlay is not built again for a turret that is already
    // selected.
    EXPECT_EQ(gui()->currentOverlay(), spotlight);
}

TEST_F(TurretWindowsTest, TheInfoWindowDrawsTheStripTheTurretsSensorCoversWhileItIsOpen) {
    // Turns the catalogue's range, a fraction, into a width on the screen.
    const float unit = level->base()->speedUnit();
    ASSERT_GT(unit, 0.f);
    // The sensor is sized at placement: a rocket upgraded to level 3 keeps the strip of level
    // 2 (the catalogue's 0.7, not 0.8), one placed at level 3 has the wider one.
    struct Case {
        int type, placedAt, upgrades;
    };
    // The first three cases are shown at the level they were placed at. The last ends at level 3
    // as well, but must show the narrower strip of level 2.
    const Case cases[] = {
        {TurretLaser, 1, 0}, {TurretPlasma, 4, 0}, {TurretRocket, 3, 0}, {TurretRocket, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " placed at " << c.placedAt);
        const eng::RefPtr<QBTurret> turret(build(c.type, 2, c.placedAt));
        // The turret has to finish rising before it is upgraded.
        frames(kRiseFrames);
        for (int i = 0; i < c.upgrades; ++i) {
            level->upgradeTurret(turret.get());
            // An upgrade takes time to finish. The assertion after the loop makes sure that the
            // new level has been reached before anything is measured.
            seconds(3.5);
        }
        ASSERT_EQ(turret->level(), c.placedAt + c.upgrades);
        // The row of the level at placement, not of the level now: for the upgraded rocket that is
        // 0.7 * unit although turret->level() is 3.
        const float width = QBTurretsDB::instance()->getTurretInfo(c.type, c.placedAt).range * unit;
        EXPECT_FLOAT_EQ(turret->rangeWidth(), width);

        gui()->showTurretMenu(turret.get());
        ASSERT_TRUE(open<QBTurretInfoWindow>());
        // Held so that its parent can still be asked for after the window has closed and the
        // interface has let go of it.
        const eng::RefPtr<eng::Node> spotlight(gui()->currentOverlay());
        ASSERT_TRUE(spotlight);
        ASSERT_EQ(spotlight->children().size(), 5u);
        // The strip comes after the four covers and so is drawn over them. Its own children are
        // the fill, the left edge and the right edge, in that order.
        const eng::Node* strip = spotlight->children()[4];
        ASSERT_EQ(strip->children().size(), 3u) << "the fill and its two edges";
        // The strip starts at the top of the turret's drawn box and ends at the top of the lane,
        // centred on the turret.
        const float top = QBFieldMarks::turretBox(*turret).maxY();
        const eng::Rect fill = strip->children()[0]->worldBoundingBox();
        EXPECT_FLOAT_EQ(fill.midX(), turret->position().x);
        EXPECT_FLOAT_EQ(fill.size.width, width);
        EXPECT_FLOAT_EQ(fill.minY(), top);
        EXPECT_FLOAT_EQ(fill.maxY(), level->laneTop());
        // An edge is as wide as the level's scale and lies within the fill: the left one shares
        // the fill's left side and the right one its right side, so the edges do not make the
        // range look wider.
        const float edge = static_cast<float>(level->levelScale());
        EXPECT_FLOAT_EQ(strip->children()[1]->worldBoundingBox().minX(), fill.minX());
        EXPECT_FLOAT_EQ(strip->children()[2]->worldBoundingBox().maxX(), fill.maxX());
        EXPECT_FLOAT_EQ(strip->children()[1]->worldBoundingBox().size.width, edge);

        gui()->closeWindow(window(), true);
        EXPECT_FALSE(spotlight->parent()) << "gone with the window";
        EXPECT_FALSE(gui()->currentOverlay());
        // Clears the slot, so that the next case can place its turret there.
        gui()->getSlot(2)->put(nullptr);
    }
}

TEST_F(TurretWindowsTest, InfoWindowFiguresAreTheCataloguesAndShowTheNextLevelWhenItCanBeBought) {
    // Level 1:5 caps lasers at 5, plasma and rockets at 4.
    start(1, 5);
    gui()->closeWindow(window(), true);  // the new-turret notice
    const QBTurretsDB* db = QBTurretsDB::instance();
    struct Case {
        int type, level;
        bool growing;
    };
    // The first, second and last cases can be upgraded and show two figures in each row. The other
    // two cannot, one for the level's cap and one because the type has no further level, and show
    // the present figure alone.
    const Case cases[] = {
        {TurretLaser, 1, true},    // damage falls, fire speed rises
        {TurretRocket, 2, true},   // the next row's range is wider, but upgrades keep the strip
        {TurretPlasma, 4, false},  // the level's cap: a padlock, no next figures
        {TurretLaser, 5, false},   // the type's top level
        {TurretPlasma, 3, true},   // the next level never pauses between shots
    };
    player()->setMoney(0);  // the next level's figures show even when the gold is short
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.level);
        const eng::RefPtr<QBTurret> turret(build(c.type, 0, c.level));
        // This test opens the window by a tap on the field, which goes through selection, so the
        // turret must have risen first.
        frames(kRiseFrames);
        // The turret's position is at its foot, so the tap goes 5 units higher, into its body.
        tapAt({turret->position().x, turret->position().y + 5});
        QBTurretInfoWindow* info = open<QBTurretInfoWindow>();
        ASSERT_TRUE(info);
        ASSERT_EQ(info->turret(), turret.get());
        // In the order of the window's rows: damage, shots per second, and the range times 100.
        const auto figures = [&](int lvl) {
            const QBTurretTypeInfo& row = db->getTurretInfo(c.type, lvl);
            return std::vector<float>{row.damage, db->shotsPerSecond(c.type, lvl),
                                      row.range * 100.f};
        };
        const std::vector<float> now = figures(c.level);
        // The next row is read only where the case says there is one to buy. A laser 5 has no
        // level 6 to ask the catalogue for.
        std::vector<float> next = c.growing ? figures(c.level + 1) : now;
        // The sensor is sized at placement and an upgrade keeps it: the range stays.
        next[2] = now[2];
        const eng::Rect panel = info->panel()->worldBoundingBox();
        const std::vector<std::string> labels = StateDump::visibleLabels();
        for (int row = 0; row < 3; ++row) {
            QBTurretParameterScale* scale = info->parameter(row);
            ASSERT_TRUE(scale && scale->figure());
            // The range keeps its value, yet its text goes through change() as well, with the same
            // number twice. How an unchanged figure looks is left to that function.
            const std::string text = c.growing ? QBFigureText::change(now[row], next[row])
                                               : QBFigureText::number(now[row]);
            EXPECT_EQ(scale->figure()->string(), text) << row;
            EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << row;
            // Right of its bar, on the bar's line, inside the panel.
            const eng::Rect figure = scale->figure()->worldBoundingBox();
            const eng::Rect bar = scale->bar()->worldBoundingBox();
            EXPECT_GT(figure.minX(), bar.maxX()) << row;
            EXPECT_FLOAT_EQ(figure.midY(), bar.midY()) << row;
            EXPECT_TRUE(inside(panel, figure)) << row << ": " << text;
        }
        gui()->closeWindow(info, true);
        // Off the field, so that the next case's tap finds the next turret.
        level->removeTurret(turret.get());
        // One frame for the removal to take effect before the next turret is placed in the same
        // slot.
        frames(1);
    }
}

// ------------------------------------------------------------------------------- selling

class SaleTest : public TurretWindowsTest {
protected:
    // Leaves a laser 3 standing in slot 0, its info window open and 10 gold in hand. Its sell
    // price is 100, so a sale that is paid once ends at 110 and a second payment would show.
    void SetUp() override {
        TurretWindowsTest::SetUp();
        turret = build(TurretLaser, 0, 3);
        frames(kRiseFrames);
        ASSERT_TRUE(turret->isSelectable());
        gui()->showTurretMenu(turret.get());
        info = open<QBTurretInfoWindow>();
        ASSERT_TRUE(info);
        // Set last, after building and opening the window, so that the sums in the tests start
        // from exactly 10.
        player()->setMoney(10);
    }
    // A sold turret sinks and is then taken off the field.
    bool removed() const { return turret->state() == QBTurret::Removing; }
    // Both are held because the tests outlive them on the field: the turret is asked for its state
    // after the sale, and the window is compared after it may have closed.
    eng::RefPtr<QBTurret> turret;
    eng::RefPtr<QBTurretInfoWindow> info;
};

TEST_F(SaleTest, YesPaysTheSellPriceRemovesTheTurretAndClosesTheWindow) {
    tap(info->sellButton());
    EXPECT_EQ(backend.lastMessageBox().title, QBTurretInfoWindow::kSellTitle);
    EXPECT_EQ(backend.lastMessageBox().message, QBTurretInfoWindow::kSellMessage);
    EXPECT_EQ(backend.lastMessageBox().buttons, (std::vector<std::string>{"Yes", "No"}));
    // The tap on the button only asks. The window, the gold and the turret stay as they are until
    // the answer comes.
    EXPECT_EQ(window(), info.get()) << "open while the question shows";
    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton1));
    // The answer does it all at once: the price is paid, the turret starts to sink, the window
    // closes, the selection is dropped and the level runs on.
    EXPECT_EQ(gold(), 10 + 100);
    EXPECT_TRUE(removed());
    EXPECT_FALSE(window());
    EXPECT_FALSE(gui()->selectedTurret());
    EXPECT_FALSE(level->isPaused());
}

TEST_F(SaleTest, NoLeavesTheTurretTheGoldAndTheWindow) {
    tap(info->sellButton());
    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton2));
    EXPECT_EQ(gold(), 10);
    EXPECT_FALSE(removed());
    EXPECT_EQ(window(), info.get());
    // And the question can be asked again.
    tap(info->sellButton());
    // A refusal has to end the pending question. If it stayed pending, this tap would be swallowed
    // like the second one of a double tap and the count would stay at 1.
    EXPECT_EQ(backend.messageBoxesShown(), 2);
}

TEST_F(SaleTest, ADoubleTapOnSellAsksOnceAndPaysOnce) {
    tap(info->sellButton());
    // While the first question waits for its answer, another tap shows no second one.
    tap(info->sellButton());
    EXPECT_EQ(backend.messageBoxesShown(), 1);
    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton1));
    // Sent straight to the callback, since the dialog has been answered already. The sale must
    // have been forgotten with the first answer, or the gold would reach 210.
    ox::Helper::shared()->onDialogBoxCallback(ox::Helper::DialogBoxButton1);  // a repeated answer
    EXPECT_EQ(gold(), 110);
    EXPECT_TRUE(removed());
}

TEST_F(SaleTest, AnAnswerAfterTheWindowWasClosedMeanwhileDoesNothing) {
    tap(info->sellButton());
    // Opening the pause window closes the info window, while the native dialog still waits. Its
    // late "Yes" then finds no window to sell from.
    gui()->openWindow(gui()->GetPauseWindow());
    ASSERT_TRUE(backend.answerMessageBox(ox::Helper::DialogBoxButton1));
    EXPECT_EQ(gold(), 10);
    EXPECT_FALSE(removed());
    // The answer must not disturb the window that took over either: it stays open and the level
    // stays paused.
    EXPECT_EQ(window(), gui()->GetPauseWindow());
    EXPECT_TRUE(level->isPaused());
}

// ------------------------------------------------------------------------------- moving

TEST_F(TurretWindowsTest, AMoveGoesToAnEmptySlotSwapsWithATurretAndIgnoresItsOwnSlot) {
    QBTurret* laser = build(TurretLaser, 0, 1);
    QBTurret* plasma = build(TurretPlasma, 1, 1);
    frames(kRiseFrames);
    ASSERT_TRUE(laser->isSelectable());
    // The route the player takes: the turret's menu, then its move button. The lambda returns
    // nothing, as the ASSERT macros require, and a failed one leaves the lambda alone, not the
    // test.
    const auto startMove = [&](QBTurret* t) {
        gui()->showTurretMenu(t);
        QBTurretInfoWindow* info = open<QBTurretInfoWindow>();
        ASSERT_TRUE(info);
        tap(info->moveButton());
        ASSERT_TRUE(open<QBTurretMoveWindow>());
        EXPECT_EQ(gui()->state(), QBLevelGui::State::MovingTurret);
        EXPECT_EQ(gui()->selectedTurret(), t);
    };

    startMove(laser);
    // The empty slots become targets although none is free to build on: moving a turret does not
    // use up a slot.
    for (int tag : {2, 3, 4}) {
        EXPECT_EQ(gui()->getSlot(tag)->state(), QBTurretSlot::MoveTarget) << tag;
    }
    // A tap on the field picks the first turret, the moving one: its own slot keeps the move.
    tapAt({laser->position().x, laser->position().y + 5});
    EXPECT_TRUE(open<QBTurretMoveWindow>());
    EXPECT_EQ(laser->slot(), gui()->getSlot(0));

    // The button shown now is the move target's, so the tap places the turret instead of offering
    // the slot for sale.
    tap(slotButton(3));
    EXPECT_FALSE(window());
    EXPECT_EQ(laser->slot(), gui()->getSlot(3));
    EXPECT_EQ(gui()->getSlot(3)->turret(), laser);
    // Both sides of the link have to change: the turret names its new slot, the new slot holds the
    // turret, and the old slot lets go of it.
    EXPECT_FALSE(gui()->getSlot(0)->turret());
    EXPECT_EQ(gui()->getSlot(0)->state(), QBTurretSlot::ForSale) << "no free slots are left";
    EXPECT_EQ(gui()->getSlot(4)->state(), QBTurretSlot::ForSale);
    EXPECT_FALSE(level->isPaused());
    // The turret sinks and rises before it can be picked again, and the next move starts with the
    // same one.
    frames(kMoveFrames);

    startMove(laser);
    // Choosing another turret during a move swaps the two: the laser goes from 3 to 1 and the
    // plasma from 1 to 3.
    level->selectTurret(plasma);  // what a tap on the plasma turret leads to
    EXPECT_FALSE(window());
    EXPECT_EQ(laser->slot(), gui()->getSlot(1));
    EXPECT_EQ(plasma->slot(), gui()->getSlot(3));
    EXPECT_EQ(gui()->getSlot(1)->turret(), laser);
    EXPECT_EQ(gui()->getSlot(3)->turret(), plasma);
    EXPECT_FALSE(gui()->selectedTurret());
    frames(kMoveFrames);

    // Closing the move window ends the move without change.
    startMove(laser);
    gui()->closeWindow(window(), true);
    EXPECT_EQ(laser->slot(), gui()->getSlot(1));
    // Slot 0 was a move target while the window was open and goes back to being for sale once it
    // closes.
    EXPECT_EQ(gui()->getSlot(0)->state(), QBTurretSlot::ForSale);
}

TEST_F(TurretWindowsTest, MoveModeMarksTheTurretAndEveryPlaceItCanGoToUntilTheMoveEnds) {
    QBTurret* laser = build(TurretLaser, 0, 1);
    QBTurret* plasma = build(TurretPlasma, 1, 1);
    frames(kRiseFrames);
    // The glows of one ink and opacity under `node`, as drawn on the screen.
    const auto glows = [](const eng::Node* node, eng::Color3B ink, uint8_t opacity) {
        // The marks are told apart by how they look, since the moving turret and the places it can
        // go to have different inks and opacities. Other children of the node are passed over.
        std::vector<eng::Rect> boxes;
        for (const eng::Node* child : node->children()) {
            if (child->color() == ink && child->opacity() == opacity) {
                boxes.push_back(child->worldBoundingBox());
            }
        }
        return boxes;
    };
    // Both ways of ending a move have to clear the marks. The first round leaves the laser in slot
    // 3, so the second also tries the marks from another place.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "ended on a slot" : "ended by the close button");
        gui()->showTurretMenu(laser);
        QBTurretInfoWindow* info = open<QBTurretInfoWindow>();
        ASSERT_TRUE(info);
        tap(info->moveButton());
        ASSERT_TRUE(open<QBTurretMoveWindow>());
        // Held so that it can be seen to have left the screen after the move has ended.
        const eng::RefPtr<eng::Node> overlay(gui()->currentOverlay());
        ASSERT_TRUE(overlay);
        ASSERT_EQ(overlay->children().size(), 1u);
        const eng::Node* marks = overlay->children()[0];

        const std::vector<eng::Rect> moving =
            glows(marks, QBFieldMarks::kMovingInk, QBFieldMarks::kMovingOpacity);
        ASSERT_EQ(moving.size(), 1u);
        EXPECT_EQ(moving[0], QBFieldMarks::turretBox(*laser));
        // The plasma turret it would swap with, and every empty slot's move-target button.
        std::vector<eng::Rect> expected{QBFieldMarks::turretBox(*plasma)};
        for (int tag = 0; tag < QBLevelGui::kSlotsCount; ++tag) {
            if (!gui()->getSlot(tag)->turret()) {
                ASSERT_EQ(gui()->getSlot(tag)->state(), QBTurretSlot::MoveTarget) << tag;
                expected.push_back(slotButton(tag)->worldBoundingBox());
            }
        }
        // Of the five slots the laser's own is left out. One of the others holds the plasma turret
        // and three are empty, which makes 1 + 3 = 4.
        EXPECT_EQ(expected.size(), 4u) << "every slot but its own";
        const std::vector<eng::Rect> targets =
            glows(marks, QBFieldMarks::kTargetInk, QBFieldMarks::kTargetOpacity);
        ASSERT_EQ(targets.size(), expected.size());
        // The order of the marks does not matter. The counts are equal, so finding each expected
        // box among them is enough.
        for (const eng::Rect& box : expected) {
            EXPECT_NE(std::find(targets.begin(), targets.end(), box), targets.end())
                << box.minX() << ", " << box.minY();
        }
        // Nothing the marks draw takes a tap: the move still goes to the slot under them.
        if (round == 0) {
            // A slot that is empty in this round: 3 while the laser stands in 0, otherwise 0.
            const int to = laser->slot() == gui()->getSlot(0) ? 3 : 0;
            tap(slotButton(to));
            EXPECT_EQ(laser->slot(), gui()->getSlot(to));
            // The second round selects the laser again, so it must have risen at its new slot.
            frames(kMoveFrames);
        } else {
            gui()->closeWindow(window(), true);
        }
        EXPECT_FALSE(window());
        EXPECT_FALSE(overlay->parent()) << "the marks go with the move";
    }
}

// ------------------------------------------------------------------------------- windows in turn

TEST_F(TurretWindowsTest, PauseOverTheShopClosesTheShopAndItsDimmerFirst) {
    tap(slotButton(0));
    const eng::RefPtr<QBWindow> shop(open<QBShopWindow>());
    ASSERT_TRUE(shop);
    // The shop and its dimmer are both held, to show that each has been taken off the screen and
    // not merely hidden under the pause window.
    const eng::RefPtr<eng::Node> dimmer(gui()->currentOverlay());
    // openWindow() replaces the current window instead of stacking on it. The interface's state
    // returns to Free while the level stays paused, now on behalf of the new window.
    gui()->openWindow(gui()->GetPauseWindow());
    EXPECT_FALSE(shop->parent());
    EXPECT_FALSE(dimmer->parent());
    EXPECT_EQ(gui()->state(), QBLevelGui::State::Free);
    EXPECT_TRUE(level->isPaused());
    gui()->closeWindow(window(), true);
    EXPECT_FALSE(level->isPaused());
    // The shop's buttons are gone with it.
    tap(slotButton(0));
    EXPECT_TRUE(open<QBShopWindow>());
}

TEST_F(TurretWindowsTest, NewTurretNoticesOpenOneAfterAnother) {
    // Level 0:3 makes rockets available at level 1.
    start(0, 3);
    QBNewTurretsWindow* first = open<QBNewTurretsWindow>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->turretType(), TurretRocket);
    EXPECT_EQ(first->turretLevel(), 1);
    EXPECT_TRUE(level->isPaused());

    QBNewTurretsWindow* second = QBNewTurretsWindow::create(TurretLaser, 4);
    // Unlike openWindow(), this leaves the current window in place and puts the new one in the
    // queue, where it waits until the first is closed.
    gui()->openInTurn(second);
    EXPECT_EQ(window(), first);
    EXPECT_EQ(gui()->windowsWaiting(), 1u);
    tap(StateDump::visibleControls().back());  // the notice's close button, its only control
    EXPECT_EQ(window(), second);
    // The second notice follows within the same closing, so the level does not stay running
    // between the two.
    EXPECT_TRUE(level->isPaused());
    gui()->closeWindow(second, true);
    EXPECT_FALSE(window());
    EXPECT_FALSE(level->isPaused());
}

TEST_F(TurretWindowsTest, TheNoticesPictureIsBuiltFromTheCatalogueRow) {
    struct Case {
        int type, level;
        int cannons;
        float firstCannonX;
        float cannonsY;  // of the cannon node
        float cannonLift;
    };
    // Platform and head together are 20 + 24 = 44 high at scale 1. The lifts expected for the
    // plasma are then 8.8, 6.6 and 11.
    const float raised = (kPlatformH + kHeadH) * 1.f;
    // A single cannon stands in the middle, at 0, and the first of a pair stands left of it. The
    // cannon node sits at 20 * 0.55 = 11 on the platform, or at 20 * 1.4 = 28 for the plasma 3.
    const Case cases[] = {
        {TurretRocket, 1, 0, 0, 0, 0},  // homing: no cannons drawn
        {TurretLaser, 4, 2, -3, kPlatformH * 0.55f, 0},
        {TurretPlasma, 1, 1, 0, kPlatformH * 0.55f, raised * 0.2f},
        {TurretPlasma, 3, 1, 0, kPlatformH * 1.4f, raised * 0.15f},
        {TurretPlasma, 5, 2, -4, kPlatformH * 0.55f, raised * 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(QBTurretInfoWindow::typeCaption(c.type)) +
                     std::to_string(c.level));
        // The notice is created but not opened: its picture is complete without the interface, and
        // no window has to be closed between the cases.
        QBNewTurretsWindow* notice = QBNewTurretsWindow::create(c.type, c.level);
        ASSERT_TRUE(notice);
        QBTurretPicture* picture = notice->picture();
        ASSERT_TRUE(picture);
        const eng::Size panel = QBTurretWindowLayout::kNewTurretPanel;
        // The panel's middle is the origin. On a panel 100 wide the picture would stand at -50 +
        // 33 = -17, a third of the way from the left edge.
        EXPECT_FLOAT_EQ(picture->position().x, -panel.width / 2 + panel.width * 0.33f);
        EXPECT_FLOAT_EQ(picture->position().y, -panel.height / 2 + panel.height / 5.5f);
        // One frame of the sheet, not all three: 16 wide, where the texture is 48.
        EXPECT_EQ(picture->head()->contentSize(), eng::Size(kHeadFrameW, kHeadH));
        EXPECT_FLOAT_EQ(picture->head()->parent()->position().y, kPlatformH * 2.f / 3.f);
        if (c.cannons == 0) {
            // The cannon node itself is missing, not just empty, so the checks below must be
            // skipped.
            EXPECT_FALSE(picture->cannons());
            continue;
        }
        ASSERT_TRUE(picture->cannons());
        EXPECT_FLOAT_EQ(picture->cannons()->position().y, c.cannonsY);
        ASSERT_EQ(picture->cannons()->children().size(), static_cast<size_t>(c.cannons));
        const eng::Node* cannon = picture->cannons()->children()[0];
        EXPECT_EQ(cannon->contentSize(), eng::Size(kCannonFrameW, kCannonH));
        EXPECT_FLOAT_EQ(cannon->position().x, c.firstCannonX);
        EXPECT_FLOAT_EQ(cannon->position().y, c.cannonLift);
        EXPECT_GT(picture->head()->zOrder(), picture->cannons()->zOrder()) << "head over cannons";
    }
}

// ------------------------------------------------------------------------------- bad input

TEST_F(TurretWindowsTest, RepeatedAndStrayTapsNeverPayTwiceNorLeaveTheLevelPaused) {
    // A double tap on a slot: one shop.
    player()->setMoney(40);
    tap(slotButton(0));
    tap(slotButton(0));
    QBShopWindow* shop = open<QBShopWindow>();
    ASSERT_TRUE(shop);
    // Exactly the price: the laser can be bought, and a second tap buys nothing more.
    QBButton* laser = shop->button(TurretLaser);
    ASSERT_TRUE(laser->isEnabled());
    // The place is noted before the first tap, because the purchase takes the button off the
    // screen.
    const eng::Rect box = laser->worldBoundingBox();
    // Sent through the backend directly, with no frame in between, so that both taps arrive before
    // the level can act on the first in a frame. tapAt() would run one after each.
    backend.tap({box.midX(), box.midY()});
    backend.tap({box.midX(), box.midY()});
    frames(1);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(level->turrets().size(), 1u);
    // Buying again for the same slot through the interface pays nothing.
    player()->setMoney(100);
    // Calls the interface directly, past the closed shop. There is gold enough this time, so only
    // the missing selection or the occupied slot can stop the purchase.
    gui()->purchaseTurretSelected(TurretLaser);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(level->turrets().size(), 1u);

    // A window asked for over another: one window, one pause.
    frames(1);
    QBTurret* built = level->turrets()[0].get();
    gui()->showTurretMenu(built);
    // The shop takes the place of the turret's window, and the turret's selection has to end with
    // it.
    gui()->showShop();
    EXPECT_TRUE(open<QBShopWindow>());
    EXPECT_FALSE(gui()->selectedTurret());
    gui()->closeWindow(window(), true);
    expectPausedOnlyUnderAWindow("after the shop");

    // A turret that is sinking cannot be selected.
    const eng::RefPtr<QBTurret> sinking(build(TurretLaser, 4, 1));
    frames(kRiseFrames);
    // The turret has risen fully first, so it is the sinking that makes it impossible to select,
    // not an unfinished rise.
    sinking->remove();
    level->selectTurret(sinking.get());
    EXPECT_FALSE(window());

    // Taps all over the screen, in whatever state they lead to, except on the pause window's
    // ways out of the level: a tap there would end the level under test, so that window is
    // closed instead and the grid goes on.
    player()->setMoney(1000);
    // True when the tap would hit one of the pause window's exits. Without that window there is
    // nothing to avoid. The open window is looked up on each call, as any earlier tap may have
    // changed it.
    const auto leavesTheLevel = [this](eng::Vec2 at) {
        const auto* pause = open<QBLevelPauseWindow>();
        if (!pause) {
            return false;
        }
        for (int tag : {QBLevelPauseWindow::TagRestart, QBLevelPauseWindow::TagLevels,
                        QBLevelPauseWindow::TagMainMenu}) {
            const QBButton* exit = pause->button(tag);
            // The button may be missing, so it is tested before its box is read.
            if (exit && exit->worldBoundingBox().contains(at)) {
                return true;
            }
        }
        return false;
    };
    // Each round covers 14 x 11 points and begins with whatever windows, turrets and gold the one
    // before has left, so the same taps meet other states.
    for (int round = 0; round < 3; ++round) {
        for (float y = 10; y < 480; y += 45) {
            for (float x = 10; x < 800; x += 60) {
                // Noted before each tap, so that a single step upwards is caught even if the gold
                // falls again later.
                const int before = gold();
                if (leavesTheLevel({x, y})) {
                    gui()->closeWindow(window(), true);
                    frames(1);
                } else {
                    tapAt({x, y});
                }
                // An assertion that stops the test: if the level had been replaced, the later
                // checks would look at one that is no longer running.
                ASSERT_EQ(QBLevel::m_instance, level.get()) << "a tap at " << x << ", " << y;
                expectPausedOnlyUnderAWindow("after a tap at " + std::to_string(x) + ", " +
                                             std::to_string(y));
                EXPECT_LE(gold(), before) << "nothing is sold without an answer";
                EXPECT_GE(gold(), 0);
            }
        }
    }
}

TEST_F(TurretWindowsTest, TapsDuringTheOutcomeWindowChangeNothing) {
    gui()->showLevelFinalScreen(QBLevelOutcome::compute(12, 12, 50, 50, 60));
    // Kept to compare by identity: a tap that closed this window and opened another would be
    // noticed.
    const QBWindow* outcome = window();
    ASSERT_TRUE(outcome);
    const int before = gold();
    // Two rows of ten taps, one low on the screen and one higher up, each followed by a frame.
    for (float x = 10; x < 800; x += 80) {
        tapAt({x, 60});
        tapAt({x, 300});
    }
    EXPECT_EQ(window(), outcome);
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(level->isPaused());
}

}  // namespace
}  // namespace battle_test
