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

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBLevelGui.h"

namespace battle_test {
namespace {

// HUD buttons that switch off while a window is open.
std::vector<QBButton*> hudButtons(const QBLevelGui* gui) {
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

class HudTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(0, 0);
    }
    // Kills whatever flies until the wave is over and the start-wave button is back.
    bool clearWave() {
        return runUntil(
            [this] {
                for (const auto& e : std::vector(level->enemies())) {
                    e->setDamage(1000.f, QBProjectile::Laser);
                }
                return gui()->nextWaveButton() != nullptr;
            },
            60 * 120);
    }
    QBWindow* shop() {
        QBWindow* window = QBWindow::create();
        window->setTag(QBWindow::WindowShop);
        return window;
    }
};

TEST_F(HudTest, StartWaveAndSpeedButtonsTakeTurnsAndEveryNewWaveStartsAtNormalSpeed) {
    ASSERT_TRUE(gui()->nextWaveButton());
    EXPECT_FALSE(gui()->speedButton());

    for (int wave = 0; wave < 2; ++wave) {
        pressStartWave();
        EXPECT_FALSE(gui()->nextWaveButton()) << wave;
        QBStateIconButton* speed = gui()->speedButton();
        ASSERT_TRUE(speed) << wave;
        EXPECT_EQ(speed->caption(), "x2");
        EXPECT_FALSE(speed->isPushed());
        EXPECT_EQ(level->gameSpeed(), 1.f);
        for (float expected : {2.f, 1.f, 2.f}) {
            tap(speed);
            EXPECT_EQ(level->gameSpeed(), expected) << wave;
            EXPECT_EQ(speed->isPushed(), expected == 2.f) << wave;
        }
        const eng::RefPtr<QBStateIconButton> held(speed);
        ASSERT_TRUE(clearWave()) << wave;
        EXPECT_FALSE(gui()->speedButton()) << wave;
        EXPECT_FALSE(held->parent()) << wave;
        EXPECT_EQ(level->gameSpeed(), 1.f) << wave;
    }
}

TEST_F(HudTest, WithTheFasterSpeedsTheSpeedButtonCyclesUpToFourfoldAndStaysPushedAboveNormal) {
    struct Tap {
        float speed;        // after the tap
        const char* shown;  // on the pushed look, or null when the button is not pushed
    };
    struct Case {
        bool fasterSpeeds;
        std::vector<Tap> taps;
    };
    const Case cases[] = {
        {false, {{2, "x2"}, {1, nullptr}, {2, "x2"}, {1, nullptr}}},
        {true, {{2, "x2"}, {3, "x3"}, {4, "x4"}, {1, nullptr}, {2, "x2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fasterSpeeds);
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
                const eng::Label* shown = gui()->waveControls().pushedCaption();
                ASSERT_TRUE(shown);
                EXPECT_EQ(shown->string(), c.taps[i].shown) << i;
            }
        }
        ASSERT_TRUE(clearWave());
        EXPECT_EQ(level->gameSpeed(), 1.f);
    }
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
    eng::Node* dimmer = gui()->currentOverlay();
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(dimmer->parent(), gui());
    EXPECT_EQ(dimmer->opacity(), QBLevelGui::kDimmerOpacity);
    EXPECT_EQ(dimmer->color(), eng::Color3B(0, 0, 0));
    const eng::Rect dimmed = dimmer->worldBoundingBox();
    EXPECT_FLOAT_EQ(dimmed.size.width, 800.f);
    EXPECT_FLOAT_EQ(dimmed.size.height, 480.f);
    EXPECT_EQ(first->scale(), QBAppSettings::guiScale());
    EXPECT_EQ(first->position(), eng::Vec2(400, 240));
    for (QBButton* b : hudButtons(gui())) {
        EXPECT_FALSE(b->isEnabled()) << b->caption();
    }
    EXPECT_TRUE(level->turretsTouchDisabled());
    QBTurretSlot* slot = gui()->getSlot(0);
    tap(slot->area()->freeButton());
    EXPECT_FALSE(gui()->pressedSlot()) << "slots are off under a window";

    // The pause window replaces it, dimmer and all.
    const eng::RefPtr<QBWindow> heldFirst(first);
    const eng::RefPtr<eng::Node> heldDimmer(dimmer);
    QBWindow* pause = gui()->GetPauseWindow();
    gui()->openWindow(pause);
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(dimmer->parent());
    EXPECT_EQ(gui()->currentWindow(), pause);
    EXPECT_TRUE(level->isPaused());
    int overlays = 0;
    for (const eng::Node* child : gui()->children()) {
        overlays += child->opacity() == QBLevelGui::kDimmerOpacity ? 1 : 0;
    }
    EXPECT_EQ(overlays, 1);

    // Its close button, tapped, resumes the level and switches the HUD back on.
    eng::Node* close = nullptr;
    for (eng::Node* child : pause->children()) {
        if (dynamic_cast<QBIconButton*>(child)) {
            close = child;
        }
    }
    ASSERT_TRUE(close);
    tap(close);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(gui()->currentOverlay());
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
    EXPECT_EQ(icon->textureRect().size.height, 0.f);

    gui()->openWindow(gui()->GetPauseWindow());
    ASSERT_TRUE(level->isPaused());
    // The icon refills from the bottom, a twelfth every 0.42 s: half after 2.52 s.
    seconds(2.52 - 1.0 / 60 + 0.005);
    EXPECT_FLOAT_EQ(icon->textureRect().size.height, 10.f);
    EXPECT_FLOAT_EQ(icon->textureRect().origin.y, 10.f);
    seconds(5.04 - 2.52 - 2.0 / 60);
    EXPECT_LT(icon->textureRect().size.height, 20.f);
    EXPECT_EQ(button->opacity(), QBLevelGui::kCoolingOpacity);
    frames(2);
    EXPECT_EQ(icon->textureRect(), eng::Rect(0, 0, 21, 20)) << "one frame of the two";
    EXPECT_EQ(button->opacity(), 255);
    EXPECT_FALSE(button->isEnabled()) << "the open window keeps the HUD off";
    gui()->closeWindow(gui()->currentWindow(), true);
    EXPECT_TRUE(button->isEnabled());

    // At stock 0 a press does nothing.
    tap(button);
    EXPECT_EQ(logged("meteor_used"), 1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(icon->textureRect().size.height, 20.f);
}

TEST_F(HudTest, EachSuperWeaponSpendsOneOfItsOwnStockAndPutsItsTwentyOnTheField) {
    struct Case {
        const char* event;
        QBPlayerInfoObserver::Stock stock, other;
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
        start(0, 0);
        // Counted with the world standing still: a meteor launched right under the top wall
        // would leave at the next step.
        level->pauseLevel();
        player->setStock(c.stock, 2);
        player->setStock(c.other, 3);
        tap(c.button(*gui()));
        EXPECT_EQ(player->stock(c.stock), 1);
        EXPECT_EQ(player->stock(c.other), 3);
        EXPECT_EQ(c.count(*gui())->string(), "1");
        EXPECT_EQ(logged(c.event), 1);
        EXPECT_FALSE(c.button(*gui())->isEnabled()) << "cooling down";
        seconds(2);  // longer than every meteor's launch delay
        EXPECT_EQ(level->projectiles().size(), 20u);
    }
}

TEST_F(HudTest, TooLittleGoldForASlotFlashesTheMoneyRedAndOpensNothing) {
    level->setFreeSlots(0);
    gui()->updateSlots(0);
    QBTurretSlot* slot = gui()->getSlot(1);
    ASSERT_EQ(slot->state(), QBTurretSlot::ForSale);
    QBPlayerInfo::instance()->setMoney(level->slotPrice() - 1);
    ASSERT_EQ(QBPlayerInfo::instance()->moneyTotal(), level->slotPrice() - 1);

    tap(slot->area()->forSaleButton());
    EXPECT_EQ(gui()->pressedSlot(), slot);
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWarningRed);
    EXPECT_EQ(played("bad_action"), 1);
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_FALSE(level->isPaused());
    // 0.25 s: the tap's own frame and fourteen more.
    frames(13);
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWarningRed);
    frames(2);
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWhite);

    // With exactly the price the purchase goes on to its confirmation instead.
    QBPlayerInfo::instance()->setMoney(level->slotPrice());
    tap(slot->area()->forSaleButton());
    EXPECT_EQ(gui()->moneyLabel()->color(), QBLevelGui::kWhite);
    EXPECT_EQ(played("bad_action"), 1);
    EXPECT_EQ(gui()->pressedSlot(), slot);
}

bool inside(const eng::Rect& outer, const eng::Rect& r) {
    return r.minX() >= outer.minX() && r.maxX() <= outer.maxX() && r.minY() >= outer.minY() &&
           r.maxY() <= outer.maxY();
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// A screen size, named "800x480" in test names and failure messages.
struct Screen {
    eng::Size size;
    friend void PrintTo(const Screen& s, std::ostream* os) {
        *os << s.size.width << "x" << s.size.height;
    }
};

// What the player sees of a label: the union of its glyphs, on screen. A counter's box is
// far wider than its digits, which are aligned to one end of it.
eng::Rect inkBox(const eng::Label* label) {
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    bool first = true;
    for (const eng::GlyphQuad& glyph : label->layout().glyphs) {
        const eng::Vec2 a = label->convertToWorldSpace({glyph.dest.minX(), glyph.dest.minY()});
        const eng::Vec2 b = label->convertToWorldSpace({glyph.dest.maxX(), glyph.dest.maxY()});
        left = first ? a.x : std::min(left, a.x);
        bottom = first ? a.y : std::min(bottom, a.y);
        right = first ? b.x : std::max(right, b.x);
        top = first ? b.y : std::max(top, b.y);
        first = false;
    }
    return {left, bottom, right - left, top - bottom};
}

// "x 10-20, y 5-9", for failure messages.
std::string spans(const eng::Rect& r) {
    std::ostringstream out;
    out << "x " << r.minX() << "-" << r.maxX() << ", y " << r.minY() << "-" << r.maxY();
    return out.str();
}

// Puts the committed image `name` in the texture cache in place of the fixture's stand-in.
void useCommittedArt(const std::string& name) {
    std::ifstream in(std::string(OW_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    std::optional<eng::Image> image = eng::Image::decode(bytes);
    ASSERT_TRUE(image) << name;
    eng::TextureCache::instance().addTexture(name, eng::Texture::create(std::move(*image)));
}

// The level at a shipped screen size with the committed base and turret art, so the slots and
// the turrets on them stand where and as large as the player sees them.
class HudLayoutTest : public BattleTest, public ::testing::WithParamInterface<Screen> {
protected:
    HudLayoutTest() : BattleTest(GetParam().size) {}

    void SetUp() override {
        BattleTest::SetUp();
        std::set<std::string> art = {QBBase::kBuildingImage,  QBBase::kStripImage,
                                     QBBase::kGapImage,       QBBase::kRowStartImage,
                                     QBBase::kRowTileImage,   QBTurretSlot::kPlatformImage,
                                     QBTurretSlotArea::kImage};
        for (const auto& [type, levels] : QBTurretsDB::instance()->rows()) {
            for (const auto& [lvl, row] : levels) {
                art.insert(row.headSprite);
                if (!row.cannonSprite.empty()) {
                    art.insert(row.cannonSprite);
                }
            }
        }
        for (const std::string& name : art) {
            useCommittedArt(name);
        }
    }

    // The widest and the tallest turret of the catalogue, in texture points.
    static eng::Size largestTurret() {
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
        EXPECT_LE(money.maxX(), gui()->pauseButton()->worldBoundingBox().minX());
    }
    eng::Label* timer = gui()->addTimer();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->string(), "00:00");
    EXPECT_EQ(timer->position(), eng::Vec2(v.width / 2.f, v.height * 0.75f));
    EXPECT_EQ(timer->scale(), 2.f * QBAppSettings::guiScale());
    EXPECT_FALSE(gui()->freeSlotsCount()->isVisible());
}

TEST_P(HudLayoutTest, NoControlCoversASlotOrTheTurretStandingOnIt) {
    start(0, 0);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    for (auto stock : {QBPlayerInfoObserver::Meteors, QBPlayerInfoObserver::Mines,
                       QBPlayerInfoObserver::Healths}) {
        player->setStock(stock, 99);
    }
    gui()->updateMoney(99999);

    // A turret is drawn bottom-centred on its slot; every slot gets the largest box any turret
    // of the catalogue takes.
    const float ls = static_cast<float>(level->levelScale());
    const eng::Size turret = largestTurret();
    ASSERT_GT(turret.width, 0.f);
    struct Place {
        std::string name;
        eng::Rect box;
    };
    std::vector<Place> places;
    for (int i = 0; i < QBLevelGui::kSlotsCount; ++i) {
        const QBTurretSlot* slot = gui()->getSlot(i);
        ASSERT_TRUE(slot);
        const eng::Vec2 at = slot->parent()->convertToWorldSpace(slot->position());
        places.push_back(
            {"turret on slot " + std::to_string(i),
             {at.x - turret.width * ls / 2.f, at.y, turret.width * ls, turret.height * ls}});
    }
    // The touch area's three looks do not stand at the same height.
    const std::pair<QBTurretSlot::States, const char*> looks[] = {
        {QBTurretSlot::Free, "free"},
        {QBTurretSlot::ForSale, "for-sale"},
        {QBTurretSlot::MoveTarget, "move-target"}};
    for (const auto& [state, look] : looks) {
        gui()->updateSlots(state);
        for (int i = 0; i < QBLevelGui::kSlotsCount; ++i) {
            const eng::TouchButton* area = gui()->getSlot(i)->area()->shownButton();
            ASSERT_TRUE(area) << look << " slot " << i;
            places.push_back({std::string(look) + " area of slot " + std::to_string(i),
                              area->worldBoundingBox()});
        }
    }
    gui()->updateSlots(0);

    for (bool waveRunning : {false, true}) {
        if (waveRunning) {
            pressStartWave();
        }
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

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Screen{{800, 480}}, Screen{{960, 540}},
                                           Screen{{1280, 720}}, Screen{{1920, 1080}},
                                           Screen{{2340, 1080}}, Screen{{1024, 768}}));

}  // namespace
}  // namespace battle_test
