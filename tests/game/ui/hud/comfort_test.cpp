// The comfort settings in a running level, as the player meets them: calm motion takes the
// shake, the white hit flash and the banners' growing away without changing what the battle
// draws from its generator; the colour-blind aid puts glyphs on the turrets and in the shop, a
// danger mark over the ships that take a whole base and an orange health fill, and follows a
// switch made in the pause window's settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBSmallExplosion.h"
#include "game/battle/QBTurret.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/drivers/StateDump.h"
#include "game/ui/QBComfortMarks.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/QBSettingsWindow.h"
#include "game/ui/hud/QBLevelPauseWindow.h"
#include "game/ui/hud/QBShopWindow.h"

namespace battle_test {
namespace {

class ComfortTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        eng::TextureCache::instance().addTexture(
            QBComfortMarks::kAtlas,
            ui_test::whiteTexture(5 * QBComfortMarks::kCell, QBComfortMarks::kCell));
    }
    static QBAppSettings* settings() { return QBAppSettings::instance(); }

    // Taps the first visible, enabled control captioned `caption`.
    bool press(const std::string& caption) {
        for (eng::Control* c : StateDump::visibleControls()) {
            if (c->caption() == caption && c->touchable()) {
                tap(c);
                return true;
            }
        }
        return false;
    }
    // A laser turret on the first slot, bought through the shop.
    QBTurret* buildLaser() {
        if (!press("slot 1") || !press(QBShopWindow::caption(TurretLaser))) {
            return nullptr;
        }
        frames(2);
        return level->turrets().empty() ? nullptr : level->turrets().front().get();
    }
};

TEST_F(ComfortTest, CalmMotionKeepsTheFieldStillWhereAHitWouldShakeIt) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "as ever");
        settings()->calmMotion(calm);
        start(0, 0);
        pressStartWave();
        ASSERT_TRUE(
            runUntil([&] { return level->base()->health() < QBBase::kMaxHealth; }, 60 * 60));
        bool moved = false;
        for (int i = 0; i < 30; ++i) {
            frames(1);
            moved = moved || level->fieldNode()->position() != eng::Vec2(0, 0) ||
                    level->position() != eng::Vec2(0, 0);
        }
        EXPECT_EQ(moved, !calm);
    }
}

// A shake draws its offsets whether it is shown or not: the battle's later choices (where the
// next ship comes in, a meteor's path) are the same with calm motion on.
TEST_F(ComfortTest, CalmMotionDrawsWhatTheShakeWouldHaveDrawn) {
    start(0, 0);
    std::vector<int> after;
    for (bool calm : {false, true}) {
        settings()->calmMotion(calm);
        eng::Random::seed(5);
        level->shakeLevel(0.5f);
        after.push_back(eng::Random::next());
    }
    EXPECT_EQ(after[0], after[1]);
}

TEST_F(ComfortTest, ACalmHitShowsASteadyMarkInsteadOfTheFlash) {
    start(0, 0);
    // The same hit draws the same numbers either way.
    std::vector<int> after;
    QBEnemy* ship = nullptr;
    for (bool calm : {false, true}) {
        settings()->calmMotion(calm);
        ship = level_test::shipAt(*level, 1, {600, 240});
        eng::Random::seed(9);
        ship->setDamage(1.f, QBProjectile::Laser);
        after.push_back(eng::Random::next());
    }
    EXPECT_EQ(after[0], after[1]);

    EXPECT_EQ(ship->hull()->numberOfRunningActions(), 0u) << "no flash";
    int explosions = 0;
    int marks = 0;
    for (eng::Node* child : ship->effectsNode()->children()) {
        if (dynamic_cast<QBSmallExplosion*>(child)) {
            ++explosions;
            EXPECT_FALSE(child->isVisible()) << "played unseen";
        } else {
            ++marks;
            EXPECT_TRUE(child->isVisible());
        }
    }
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(marks, 1);
    seconds(0.5);
    EXPECT_EQ(ship->effectsNode()->childCount(), 0u) << "the mark goes with the explosion";
}

TEST_F(ComfortTest, CalmMotionShowsBannersAtTheirSizeAndForAShorterWhile) {
    const auto banner = [this]() -> eng::Node* {
        for (eng::Node* child : level->actorsNode()->children()) {
            if (auto* label = dynamic_cast<eng::Label*>(child);
                label && label->string() == "Wave 1") {
                return label;
            }
        }
        return nullptr;
    };
    const struct {
        bool calm;
        double stillThere, gone;
    } cases[] = {{false, 2.3, 2.7}, {true, 1.1, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calm ? "calm" : "as ever");
        settings()->calmMotion(c.calm);
        start(0, 0);
        pressStartWave();
        eng::Node* shown = banner();
        ASSERT_TRUE(shown);
        const float firstScale = shown->scale();
        seconds(0.3);
        EXPECT_EQ(shown->scale() == firstScale, c.calm) << "it grows only without calm motion";
        seconds(c.stillThere - 0.3);
        EXPECT_TRUE(banner());
        seconds(c.gone - c.stillThere);
        EXPECT_FALSE(banner());
    }
}

TEST_F(ComfortTest, TheAidMarksTurretsShopButtonsAndTheShipsThatTakeAWholeBase) {
    for (bool aid : {false, true}) {
        SCOPED_TRACE(aid ? "aid" : "as ever");
        settings()->colourAid(aid);
        start(0, 0);
        ASSERT_TRUE(press("slot 1"));
        auto* shop = dynamic_cast<QBShopWindow*>(gui()->currentWindow());
        ASSERT_TRUE(shop);
        for (int type : {TurretLaser, TurretPlasma, TurretRocket}) {
            QBButton* button = shop->button(type);
            ASSERT_TRUE(button) << type;
            int glyphs = 0;
            for (eng::Node* child : button->children()) {
                // The marks are the only square of the atlas's cell in a shop button.
                glyphs +=
                    child->contentSize() == eng::Size(QBComfortMarks::kCell, QBComfortMarks::kCell)
                        ? 1
                        : 0;
            }
            EXPECT_EQ(glyphs, aid ? 1 : 0) << QBShopWindow::caption(type);
        }
        ASSERT_TRUE(press(QBShopWindow::caption(TurretLaser)));
        frames(2);
        ASSERT_EQ(level->turrets().size(), 1u);
        QBTurret* turret = level->turrets().front().get();
        ASSERT_TRUE(turret->glyph());
        EXPECT_EQ(turret->glyph()->isVisible(), aid);

        // The mark follows the catalogue: every type whose one hit takes a whole base, and no
        // other; there are such types.
        int dangerous = 0;
        for (int type = 0; type < QBEnemy::kTypesCount; ++type) {
            QBEnemy* ship = level_test::shipAt(*level, type, {600, 240});
            const bool wrecks = QBBase::wrecksWholeBase(QBEnemyCatalog::record(type)->baseDamage);
            dangerous += wrecks ? 1 : 0;
            ASSERT_EQ(ship->dangerMark() != nullptr, wrecks) << type;
            if (wrecks) {
                EXPECT_EQ(ship->dangerMark()->isVisible(), aid) << type;
            }
        }
        EXPECT_GT(dangerous, 0);
        const eng::Color3B fill = gui()->baseGauge()->bar()->valueBarColor();
        EXPECT_EQ(fill, QBProgressBar::healthColour(aid));
    }
}

// Switched in the pause window's settings, the aid reaches what is on the field already.
TEST_F(ComfortTest, TheAidSwitchedDuringALevelMarksWhatIsAlreadyOnTheField) {
    start(0, 0);
    QBTurret* turret = buildLaser();
    ASSERT_TRUE(turret && turret->glyph());
    int dangerousType = 0;
    while (!QBBase::wrecksWholeBase(QBEnemyCatalog::record(dangerousType)->baseDamage)) {
        ASSERT_LT(++dangerousType, QBEnemy::kTypesCount);
    }
    QBEnemy* ship = level_test::shipAt(*level, dangerousType, {600, 240});
    EXPECT_FALSE(turret->glyph()->isVisible());
    EXPECT_FALSE(ship->dangerMark()->isVisible());

    ASSERT_TRUE(press("pause"));
    ASSERT_TRUE(press(QBLevelPauseWindow::kCaptionSettings));
    ASSERT_TRUE(press("Colour aid"));
    ASSERT_TRUE(press(QBWindow::kCaptionClose));
    ASSERT_TRUE(dynamic_cast<QBLevelPauseWindow*>(gui()->currentWindow()));
    ASSERT_TRUE(press(QBWindow::kCaptionClose));
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_TRUE(turret->glyph()->isVisible());
    EXPECT_TRUE(ship->dangerMark()->isVisible());
    EXPECT_EQ(gui()->baseGauge()->bar()->valueBarColor(), QBProgressBar::kAidHealthColour);
}

}  // namespace
}  // namespace battle_test
