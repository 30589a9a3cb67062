// A level played frame by frame through the director: start, waves, ships reaching the base,
// kills, the end of a wave, victory and defeat.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "game/battle/QBBase.h"
#include "game/battle/QBBaseDamageExplosion.h"
#include "game/battle/QBBountyFigure.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurretSlot.h"
#include "game/battle/QBTurretSlotArea.h"
#include "game/battle/QBWaveManager.h"
#include "game/battle/level/LevelFixture.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/drivers/StateDump.h"
#include "game/ui/QBWindow.h"

namespace level_test {
namespace {

// At 800 x 480 with the fixture's art: scale 2, strip top 64, lane 224..432, speed unit 770.
constexpr float kW = 800;
constexpr float kLaneBottom = 224;
constexpr float kLaneTop = 432;
constexpr float kSpeedUnit = 770;

float shipSpeed(int type) {
    return QBEnemyCatalog::record(type)->speed * kSpeedUnit;
}

// Kills every ship on the field that `spare` does not name, as a weapon would.
template <typename Spare>
void killShips(QBLevel& level, Spare spare) {
    const auto ships = level.enemies();
    for (const auto& e : ships) {
        if (!e->isDestroyed() && !spare(e.get())) {
            e->setDamage(1000, QBProjectile::Laser);
        }
    }
}

TEST_F(LevelTest, StartsWithTheBaseTheSlotsAndTheStartWaveButton) {
    start(0, 0);
    EXPECT_EQ(level->levelScale(), 2);
    EXPECT_FLOAT_EQ(level->laneBottom(), kLaneBottom);
    EXPECT_FLOAT_EQ(level->laneTop(), kLaneTop);
    EXPECT_FLOAT_EQ(level->base()->speedUnit(), kSpeedUnit);
    EXPECT_FLOAT_EQ(level->base()->health(), 50);
    ASSERT_TRUE(level->base()->body());
    for (int i = 0; i < QBLevelGui::kSlotsCount; ++i) {
        const QBTurretSlot* slot = gui()->getSlot(i);
        ASSERT_TRUE(slot) << i;
        EXPECT_EQ(slot->position(), eng::Vec2(278.f + 97.f * i, 64.f)) << i;
        EXPECT_EQ(slot->state(), QBTurretSlot::Free) << i;
    }
    ASSERT_TRUE(startWaveButton());
    EXPECT_EQ(startWaveButton()->caption(), "Start\nwave");
    EXPECT_TRUE(startWaveButton()->isVisibleInTree());
    EXPECT_TRUE(level->enemies().empty());
    EXPECT_FALSE(level->isPaused());

    const StateDump::Json dump = StateDump::capture(nullptr)["level"];
    EXPECT_EQ(dump["pack"], 0);
    EXPECT_EQ(dump["levelScale"], 2);
    EXPECT_EQ(dump["wavesTotal"], 3);
    EXPECT_EQ(dump["enemiesTotal"], 12);
    EXPECT_EQ(dump["baseHealth"], 50);
    EXPECT_EQ(dump["slots"].size(), 5u);
    EXPECT_TRUE(dump["secondsSurvived"].is_null());
}

TEST_F(LevelTest, FirstWaveShipsAppearBeyondTheRightEdgeInTheirBandAndFlyLeft) {
    start(0, 0);  // wave 1: three ships of type 0, three seconds apart
    pressStartWave();
    EXPECT_FALSE(startWaveButton());
    ASSERT_TRUE(runUntil([&] { return level->enemies().size() == 1; }, 5));

    const QBEnemy* ship = level->enemies().front();
    const QBEnemyRecord& row = *QBEnemyCatalog::record(0);
    const float v = shipSpeed(0);
    // Placed just beyond the edge, then flown for a whole number of frames (at most two).
    const float spawnX = kW + kShipW * 2 / 2.f;
    const float framesFlown = (spawnX - ship->position().x) / (v * kFrame);
    EXPECT_NEAR(framesFlown, std::round(framesFlown), 1e-2);
    EXPECT_GE(std::round(framesFlown), 0);
    EXPECT_LE(std::round(framesFlown), 2);
    // One of the ten heights of its band.
    const float h = kLaneTop - kLaneBottom;
    const float k = (ship->position().y - kLaneBottom - h * row.spawnMin) /
                    (h * (row.spawnMax - row.spawnMin)) * 10.f;
    EXPECT_NEAR(k, std::round(k), 1e-3);
    EXPECT_GE(std::round(k), 0);
    EXPECT_LE(std::round(k), 9);

    const float x0 = ship->position().x;
    frames(60);
    EXPECT_NEAR(x0 - ship->position().x, v, 1e-2);  // one second of flight
    EXPECT_FLOAT_EQ(ship->position().y, level->enemies().front()->position().y);
}

TEST_F(LevelTest, AShipReachingTheBaseTakesItsDamageShakesTheLevelAndPaysNothing) {
    start(0, 0);
    pressStartWave();
    const int gold = QBPlayerInfo::instance()->moneyTotal();
    ASSERT_TRUE(runUntil([&] { return level->base()->health() < 50; }, 60 * 60));

    EXPECT_FLOAT_EQ(level->base()->health(), 50 - QBEnemyCatalog::record(0)->baseDamage);
    frames(3);
    // The battlefield shakes towards the right and up; the interface over it stays put.
    const eng::Vec2 shaken = level->fieldNode()->position();
    EXPECT_GT(shaken.x, 0);
    EXPECT_GT(shaken.y, 0);
    EXPECT_EQ(level->position(), eng::Vec2(0, 0));
    EXPECT_EQ(gui()->position(), eng::Vec2(0, 0));
    EXPECT_EQ(QBPlayerInfo::instance()->moneyTotal(), gold);
    EXPECT_EQ(level->killed(), 0);
    // The ship has left the field, and the shake has settled.
    frames(40);
    EXPECT_EQ(level->fieldNode()->position(), eng::Vec2(0, 0));
    for (const auto& e : level->enemies()) {
        EXPECT_GT(e->position().x, level->base()->layout().bodyHalfWidth);
    }
}

TEST_F(LevelTest, AShakeNeverUncoversTheEdgeOfTheBackground) {
    start(0, 0);
    const float M = level->getMaxShakeOffset();
    eng::Node* field = level->fieldNode();
    // A hit worth three bases shakes no harder than one worth the whole base.
    level->shakeLevel(3.f);
    eng::Vec2 most;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        const eng::Vec2 at = field->position();
        EXPECT_GE(at.x, 0);
        EXPECT_GE(at.y, 0);
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
    }
    EXPECT_GT(most.x, 0);
    EXPECT_LE(most.x, M);
    EXPECT_LE(most.y, M);
    EXPECT_EQ(field->position(), eng::Vec2(0, 0));

    // Whatever a shake of up to M uncovers, right of and above the field's own corner, lies on
    // the background.
    std::vector<eng::Rect> background;
    for (eng::Node* child : field->children()) {
        if (dynamic_cast<eng::Sprite*>(child)) {
            background.push_back(child->boundingBox());
        }
    }
    ASSERT_FALSE(background.empty());
    for (float x = -M; x <= kW; x += 5) {
        for (float y = -M; y <= 480; y += 5) {
            const bool covered =
                std::any_of(background.begin(), background.end(), [&](const eng::Rect& r) {
                    return r.contains({x, y});
                });
            ASSERT_TRUE(covered) << x << ", " << y;
        }
    }
}

TEST_F(LevelTest, TheHitThatEmptiesTheBaseLosesTheLevelOnce) {
    start(0, 0);
    pressStartWave();
    level->base()->setDamage(45);  // one ship of type 0 (5 damage) away from defeat
    ASSERT_TRUE(runUntil([&] { return level->base()->health() == 0; }, 60 * 60));

    ASSERT_TRUE(gui()->currentWindow());
    EXPECT_EQ(gui()->currentWindow()->tag(), QBWindow::WindowLevelLose);
    EXPECT_TRUE(level->isPaused());
    EXPECT_EQ(logged("Level Lost"), 1);
    level->base()->setDamage(5);  // a further hit at 0
    EXPECT_EQ(logged("Level Lost"), 1);
    EXPECT_FALSE(level->isWon());
}

TEST_F(LevelTest, TheBlastOfAShipHittingTheBaseShowsOverTheShip) {
    start(0, 0);
    const eng::Vec2 at{100, 300};  // inside the base's sensor, over the building
    shipAt(*level, 0, at);
    frames(1);
    ASSERT_LT(level->base()->health(), 50);

    // A child of the building, which is scaled by the level scale and anchored at its top-left
    // corner: only a place converted into its space lands where the ship was.
    const eng::Sprite* building = level->base()->mainSprite();
    const QBBaseDamageExplosion* blast = nullptr;
    for (const eng::Node* child : building->children()) {
        blast = blast ? blast : dynamic_cast<const QBBaseDamageExplosion*>(child);
    }
    ASSERT_TRUE(blast);
    const eng::Vec2 shown = building->convertToWorldSpace(blast->position());
    const eng::Vec2 ship = level->actorsNode()->convertToWorldSpace(at);
    EXPECT_NEAR(shown.x, ship.x, 1e-3);
    EXPECT_NEAR(shown.y, ship.y, 1e-3);
}

TEST_F(LevelTest, ShipsReportToTheLevelTheyFlyInEvenWhenANewerLevelExists) {
    // A restart or the next level is built while the old level still plays out its frame:
    // QBLevel::m_instance is already the new one then.
    start(0, 0);
    const eng::RefPtr<QBEnemy> raider(shipAt(*level, 0, {100, 300}));  // on the base
    const eng::RefPtr<QBEnemy> victim(shipAt(*level, 0, {500, 300}));
    const eng::RefPtr<QBProjectile> rocket(QBProjectile::create({.type = QBProjectile::Rocket,
                                                                 .damage = 1,
                                                                 .image = "mines.png",
                                                                 .speedUnit = kSpeedUnit,
                                                                 .homing = true}));
    level->launchProjectile(rocket, {400, 470}, 0);  // above every self-destruct height
    const eng::RefPtr<QBLevel> newer(QBLevel::create(0, 1, false));
    ASSERT_EQ(QBLevel::m_instance, newer.get());
    const int newerBodies = newer->world().bodyCount();

    frames(1);  // the raider reaches the base
    victim->setDamage(1000, QBProjectile::Laser);
    rocket->selfDestruct();
    frames(60);  // the wreck's two blasts are over
    EXPECT_FLOAT_EQ(level->base()->health(), 50 - QBEnemyCatalog::record(0)->baseDamage);
    EXPECT_EQ(level->killed(), 1);
    EXPECT_TRUE(level->enemies().empty());
    EXPECT_FALSE(raider->body() || victim->body());
    EXPECT_FALSE(rocket->body());
    EXPECT_TRUE(level->projectiles().empty());

    EXPECT_FLOAT_EQ(newer->base()->health(), 50);
    EXPECT_EQ(newer->killed(), 0);
    EXPECT_EQ(newer->world().bodyCount(), newerBodies);
}

class TwoHitsTest : public LevelTest {
protected:
    // A ship of type 0 on the field and two laser shots of `damage` sitting on it.
    QBEnemy* shipUnderTwoShots(float damage) {
        start(0, 0);
        level->addEnemy(0);
        QBEnemy* ship = level->enemies().back();
        ship->body()->SetLinearVelocity({0, 0});
        ship->body()->SetTransform({500 * QBLevel::P_2_M, 300 * QBLevel::P_2_M}, 0);
        for (int i = 0; i < 2; ++i) {
            shots[i] = QBProjectile::create({.type = QBProjectile::Laser,
                                             .damage = damage,
                                             .image = "mines.png",
                                             .speedUnit = kSpeedUnit});
            level->launchProjectile(shots[i], {500, 300}, 0);
        }
        return ship;
    }
    eng::RefPtr<QBProjectile> shots[2];
};

TEST_F(TwoHitsTest, AKillPaysItsRewardOnceWhenTwoShotsArriveInOneStep) {
    QBEnemy* ship = shipUnderTwoShots(100);
    const int gold = QBPlayerInfo::instance()->money();
    const int laserKills = QBPlayerInfo::instance()->achievementShipsDestroyedByLaser();
    frames(1);

    EXPECT_TRUE(ship->isDestroyed());
    EXPECT_EQ(QBPlayerInfo::instance()->money(), gold + QBEnemyCatalog::record(0)->reward);
    EXPECT_EQ(level->killed(), 1);
    EXPECT_EQ(QBPlayerInfo::instance()->achievementShipsDestroyedByLaser(), laserKills + 1);
    // The killing shot is used up; the other met a wreck, which does not stop it.
    frames(1);
    EXPECT_NE(shots[0]->body() == nullptr, shots[1]->body() == nullptr);
    EXPECT_EQ(level->projectiles().size(), 1u);
    // The wreck leaves after its death and pays nothing more.
    frames(60);
    EXPECT_TRUE(level->enemies().empty());
    EXPECT_EQ(QBPlayerInfo::instance()->money(), gold + QBEnemyCatalog::record(0)->reward);
}

TEST_F(TwoHitsTest, AKillShowsItsGoldRisingFromTheWreckUntilItFadesOut) {
    QBEnemy* ship = shipUnderTwoShots(100);
    const int reward = QBEnemyCatalog::record(0)->reward;
    const auto figures = [&] {
        std::vector<eng::RefPtr<QBBountyFigure>> found;
        for (eng::Node* child : level->fieldNode()->children()) {
            if (auto* figure = dynamic_cast<QBBountyFigure*>(child)) {
                found.emplace_back(figure);
            }
        }
        return found;
    };
    frames(1);
    ASSERT_TRUE(ship->isDestroyed());

    // One figure for the one kill, although two shots arrived, where the ship was, reading
    // what it paid.
    const auto shown = figures();
    ASSERT_EQ(shown.size(), 1u);
    const eng::RefPtr<QBBountyFigure> figure = shown.front();
    const std::string text = QBBountyFigure::text(reward);
    EXPECT_EQ(text.front(), '+');
    EXPECT_EQ(text.substr(1), std::to_string(reward));
    EXPECT_EQ(figure->label()->string(), text);
    EXPECT_NEAR(figure->position().x, 500, 1);
    EXPECT_NEAR(figure->position().y, 300, 1);
    const auto labels = StateDump::visibleLabels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), text), 1);
    // Drawn over every layer of the field, the wreck's explosions included.
    const auto& drawn = level->fieldNode()->children();
    for (const eng::Node* layer : {level->actorsNode(), level->turretsNode(), level->baseNode()}) {
        EXPECT_LT(std::find(drawn.begin(), drawn.end(), layer),
                  std::find(drawn.begin(), drawn.end(), figure.get()));
    }

    // Half a second on it has risen and is fading; before the wreck's two explosions are over
    // (0.9 s), the figure has gone.
    frames(30);
    EXPECT_GT(figure->position().y, 301);
    EXPECT_GT(figure->opacity(), 0);
    EXPECT_LT(figure->opacity(), 255);
    frames(20);
    EXPECT_FALSE(figure->parent());
    EXPECT_TRUE(figures().empty());
}

TEST_F(TwoHitsTest, TwoShotsOnALivingShipInOneStepBothHitAndBothGo) {
    QBEnemy* ship = shipUnderTwoShots(1);
    frames(2);
    const float perHit = 1 * (1 - ship->resist(QBProjectile::Laser));
    EXPECT_FLOAT_EQ(ship->hp(), ship->maxHp() - 2 * perHit);
    EXPECT_FALSE(shots[0]->body());
    EXPECT_FALSE(shots[1]->body());
    EXPECT_TRUE(level->projectiles().empty());
}

TEST_F(LevelTest, TheStartWaveButtonComesBackOnlyWhenTheWaveIsCleared) {
    start(0, 0);
    pressStartWave();
    ASSERT_TRUE(runUntil([&] { return !level->enemies().empty(); }, 5));
    killShips(*level, [](QBEnemy*) { return false; });
    // The first ship's wreck is gone, but two more of the wave are still to come.
    frames(90);
    EXPECT_TRUE(level->enemies().empty());
    EXPECT_FALSE(startWaveButton());

    level->setGameSpeed(2);
    ASSERT_TRUE(runUntil(
        [&] {
            killShips(*level, [](QBEnemy*) { return false; });
            return startWaveButton() != nullptr;
        },
        60 * 30));
    EXPECT_EQ(level->killed(), 3);
    EXPECT_EQ(level->waveManager()->wavesStarted(), 1);
    EXPECT_FLOAT_EQ(level->gameSpeed(), 1);  // back to normal whenever the button shows
    EXPECT_FALSE(level->isWon());
}

TEST_F(LevelTest, WinningRatesTheLevelByTheBaseAndScoresTheKills) {
    start(0, 0);      // 12 ships in three waves
    int spared = -1;  // the tag of the ship let through (tags are never reused)
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(startWaveButton()) << wave;
        pressStartWave();
        // Every ship is shot down but the very first, which reaches the base.
        ASSERT_TRUE(runUntil(
            [&] {
                if (spared < 0 && !level->enemies().empty()) {
                    spared = level->enemies().front()->tag();
                }
                killShips(*level, [&](QBEnemy* e) { return e->tag() == spared; });
                return startWaveButton() != nullptr || level->isWon();
            },
            60 * 60))
            << wave;
    }
    ASSERT_TRUE(level->isWon());
    const float health = 50 - QBEnemyCatalog::record(0)->baseDamage;
    EXPECT_FLOAT_EQ(level->base()->health(), health);
    EXPECT_EQ(level->killed(), 11);

    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int k = 100 * 11 / 12;  // 91
    const int expected = k + static_cast<int>(100 * health / 50) + player->money();
    EXPECT_EQ(player->levelStatus("level_0_0"), QBLevelInfo::ThreeStars);  // 0.9 of health
    EXPECT_EQ(player->levelMaxScore("level_0_0"), expected);
    EXPECT_EQ(player->levelStatus("level_0_1"), QBLevelInfo::Unlocked);
    ASSERT_TRUE(gui()->currentWindow());
    EXPECT_EQ(gui()->currentWindow()->tag(), QBWindow::WindowLevelComplete);
    EXPECT_EQ(logged("Level Won"), 1);
}

TEST_F(LevelTest, AWindowFreezesTheFieldButNotTheMeteorLaunches) {
    start(0, 0);
    pressStartWave();
    ASSERT_TRUE(runUntil([&] { return !level->enemies().empty(); }, 5));
    level->launchMeteors();
    gui()->openWindow(QBWindow::create());
    ASSERT_TRUE(level->isPaused());

    const eng::Vec2 shipAt = level->enemies().front()->position();
    frames(2 * 60);  // longer than every launch delay, and than the wave's next spawn
    EXPECT_EQ(level->enemies().front()->position(), shipAt);
    EXPECT_EQ(level->enemies().size(), 1u);
    const auto meteors = level->projectiles();
    EXPECT_EQ(meteors.size(), 20u);  // all launched, waiting in the air
    const eng::Vec2 meteorAt = meteors.front()->position();
    frames(10);
    EXPECT_EQ(meteors.front()->position(), meteorAt);

    gui()->closeWindow(gui()->currentWindow(), true);
    frames(10);
    EXPECT_FALSE(level->isPaused());
    EXPECT_LT(level->enemies().front()->position().x, shipAt.x);
    EXPECT_LT(meteors.front()->position().y, meteorAt.y);
}

TEST_F(LevelTest, EveryMeteorOfAStrikeFallsIntoTheScreenOnAShortScreen) {
    // At 480 points high the highest launches (1.18 H plus half a scaled asteroid) reach above
    // 1.3 H minus the wall's half thickness: a top wall there would swallow them at once.
    start(0, 0);
    level->launchMeteors();
    gui()->openWindow(QBWindow::create());
    frames(2 * 60);  // every launch made, the field frozen
    ASSERT_EQ(level->projectiles().size(), 20u);
    gui()->closeWindow(gui()->currentWindow(), true);
    frames(30);
    EXPECT_EQ(level->projectiles().size(), 20u);
}

TEST_F(LevelTest, MinefieldsStopAtFiveHundredMines) {
    start(0, 0);
    for (int i = 0; i < 25; ++i) {
        level->addMines();
    }
    EXPECT_EQ(level->minesOnField(), 500);
    level->addMines();
    EXPECT_EQ(level->minesOnField(), 500);
    EXPECT_EQ(level->projectiles().size(), 500u);
}

TEST_F(LevelTest, ADumpWithoutProjectilesLeavesOutOnlyThem) {
    start(0, 0);
    level->layMinefield();
    StateDump::Json full = StateDump::capture(nullptr)["level"];
    StateDump::Json lean =
        StateDump::capture(nullptr, StateDump::Detail::WithoutProjectiles)["level"];
    EXPECT_EQ(full["projectiles"].size(), 20u);
    EXPECT_TRUE(lean["projectiles"].is_null());
    full.erase("projectiles");
    lean.erase("projectiles");
    EXPECT_EQ(full, lean);
}

// Mines lie from the first mount over 0.8 of the speed unit, in the middle of the lane, and on
// screen at every shipped size. The base is built from the shipped art's sizes, which decide
// where the speed unit ends.
class MinefieldScreenTest : public LevelTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    MinefieldScreenTest() : LevelTest(GetParam()) {}

    void SetUp() override {
        LevelTest::SetUp();
        for (const char* name : {QBBase::kBuildingImage, QBBase::kStripImage, QBBase::kGapImage,
                                 QBBase::kRowStartImage, QBBase::kRowTileImage}) {
            // A PNG's width and height are the two big-endian words after its signature and
            // the header chunk's length and name.
            std::ifstream png(std::string(OW_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
            unsigned char head[24] = {};
            ASSERT_TRUE(png.read(reinterpret_cast<char*>(head), sizeof head)) << name;
            const auto word = [&head](int at) {
                return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
            };
            eng::TextureCache::instance().addTexture(name,
                                                     ui_test::whiteTexture(word(16), word(20)));
        }
    }
};

TEST_P(MinefieldScreenTest, EveryMineLiesOnScreenWhereTheFormulaPutsIt) {
    start(0, 0);
    for (int i = 0; i < 25; ++i) {
        level->layMinefield();
    }
    const eng::Size screen = GetParam();
    const float first = gui()->getSlot(0)->position().x;
    const float span = 0.8f * level->base()->speedUnit();
    // A mine is laid at half the level scale, and laid whole on screen.
    const float laidHalf = level->projectiles().front()->contentSize().width * 0.25f *
                           static_cast<float>(level->levelScale());
    const float edge = screen.width - laidHalf;
    const float h = level->laneTop() - level->laneBottom();
    float rightmost = 0;
    for (const QBProjectile* mine : level->projectiles()) {
        const eng::Vec2 at = mine->position();
        EXPECT_GE(at.x, first);
        EXPECT_LE(at.x, edge + 1e-3f) << "off screen";
        // A whole step of the hundred places from the first mount, or the screen's edge where
        // the formula would put the laid mine across it (the last places at 800 wide only).
        const float place = (at.x - first) / span * 100.f;
        if (std::fabs(at.x - edge) > 1e-3f) {
            EXPECT_NEAR(place, std::round(place), 1e-2f) << at.x;
        } else {
            EXPECT_EQ(screen.width, 800);
            EXPECT_GT(first + 0.99f * span, edge);
        }
        EXPECT_GE(at.y, level->laneBottom() + 0.2f * h);
        EXPECT_LE(at.y, level->laneBottom() + 0.8f * h);
        rightmost = std::max(rightmost, at.x);
    }
    // 500 mines spread over the whole span, not only its left part.
    EXPECT_GT(rightmost, first + 0.9f * span);
}

INSTANTIATE_TEST_SUITE_P(Screens, MinefieldScreenTest,
                         ::testing::Values(eng::Size{800, 480}, eng::Size{960, 540},
                                           eng::Size{1024, 768}, eng::Size{1280, 720},
                                           eng::Size{1920, 1080}, eng::Size{2340, 1080}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

TEST_F(LevelTest, AHealthPackIsSpentOnlyOnADamagedBase) {
    start(0, 0);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    player->healths();  // takes the one free repair a new player is given
    player->healths(2);
    level->useHealth();
    EXPECT_EQ(player->healths(), 2);
    level->base()->setDamage(20);
    EXPECT_FLOAT_EQ(level->base()->health(), 30);
    EXPECT_EQ(level->base()->getLevelStatus(), QBLevelInfo::TwoStars);
    level->useHealth();
    EXPECT_EQ(player->healths(), 1);
    EXPECT_FLOAT_EQ(level->base()->health(), 50);
}

TEST_F(LevelTest, RestartingPlaysTheSameLevelAgain) {
    start(0, 2);
    pressStartWave();
    level->restart();
    frames(1);
    ASSERT_TRUE(QBLevel::m_instance);
    EXPECT_NE(QBLevel::m_instance, level.get());
    EXPECT_EQ(QBLevel::m_instance->pack(), 0);
    EXPECT_EQ(QBLevel::m_instance->levelIndex(), 2);
    EXPECT_EQ(QBLevel::m_instance->waveManager()->wavesStarted(), 0);
    EXPECT_TRUE(QBLevel::m_instance->gui()->nextWaveButton());
}

TEST_F(LevelTest, TheNextLevelIsTheNextOfThePackThenTheFirstOfTheNextPack) {
    struct Case {
        int pack, index;
        int nextPack, nextIndex;  // the level playing afterwards
    };
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 9, 1, 0}, {1, 9, 1, 9},  // the last level: nothing follows, it stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << "_" << c.index);
        start(c.pack, c.index);
        level->gotoNextLevel();
        frames(1);
        ASSERT_TRUE(QBLevel::m_instance);
        EXPECT_EQ(QBLevel::m_instance->pack(), c.nextPack);
        EXPECT_EQ(QBLevel::m_instance->levelIndex(), c.nextIndex);
        EXPECT_EQ(QBLevel::m_instance == level.get(),
                  c.pack == c.nextPack && c.index == c.nextIndex);
    }
}

class ShortScreenLevelTest : public LevelTest {
protected:
    ShortScreenLevelTest() : LevelTest({800, 300}) {}
};

TEST_F(ShortScreenLevelTest, TooShortForTheBottomRowTheStripSitsOnTheBottomEdge) {
    start(0, 0);
    EXPECT_FALSE(level->base()->layout().bottomRow);
    EXPECT_FLOAT_EQ(level->base()->layout().stripTop, 48);
    EXPECT_FLOAT_EQ(level->laneBottom(), 208);
    EXPECT_EQ(gui()->getSlot(0)->position(), eng::Vec2(164, 48));
}

}  // namespace
}  // namespace level_test
