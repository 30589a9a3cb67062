/*
 * Turns the running battle into a JSON snapshot for tools and tests. install registers two
 * providers, one for the level and one for its open window, and both look up QBLevel::m_instance
 * each time they are asked. capture passes that level to describe, which gathers plain figures
 * itself and leaves slots, turrets, enemies, projectiles, icons and rating to the helpers. Parts
 * that a mode or moment lacks mostly appear as null, so the keys stay the same from one snapshot
 * to the next.
 */
#include "game/battle/QBLevelDump.h"

#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBFreeModeManager.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/battle/QBWaveManager.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBLevelCompleteWindow.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

using Json = QBDumpSources::Json;

Json num(float value) {
    return QBDumpSources::number(value);
}

// Tags without a slot are skipped, so the array may be shorter than kSlotsCount and a position in
// it is not a tag; readers must match on the "tag" field. Without an interface the loop ends at
// once and the array is empty.
Json slotsJson(QBLevelGui* gui) {
    Json slots = Json::array();
    for (int tag = 0; gui && tag < QBLevelGui::kSlotsCount; ++tag) {
        if (const QBTurretSlot* slot = gui->getSlot(tag)) {
            slots.push_back({{"tag", slot->tag()},
                             {"state", static_cast<int>(slot->state())},
                             {"x", num(slot->position().x)},
                             {"y", num(slot->position().y)}});
        }
    }
    return slots;
}

// Links are written as tags, not nested objects: "slot" matches a tag from slotsJson and "target"
// one from enemiesJson. A turret with no slot or no target gets null there.
Json turretsJson(const QBLevel& level) {
    Json turrets = Json::array();
    for (const auto& t : level.turrets()) {
        turrets.push_back({{"type", t->type()},
                           {"level", t->level()},
                           {"state", static_cast<int>(t->state())},
                           {"slot", t->slot() ? Json(t->slot()->tag()) : Json(nullptr)},
                           {"x", num(t->position().x)},
                           {"y", num(t->position().y)},
                           {"target", t->target() ? Json(t->target()->tag()) : Json(nullptr)}});
    }
    return turrets;
}

// Lists whatever the field still holds, including ships already destroyed but not yet flushed; the
// "destroyed" flag tells them apart from live ones.
Json enemiesJson(const QBLevel& level) {
    Json enemies = Json::array();
    for (const auto& e : level.enemies()) {
        enemies.push_back({{"tag", e->tag()},
                           {"type", static_cast<int>(e->type())},
                           {"x", num(e->position().x)},
                           {"y", num(e->position().y)},
                           {"hp", num(e->hp())},
                           {"maxHp", num(e->maxHp())},
                           {"destroyed", e->isDestroyed()}});
    }
    return enemies;
}

// Takes a non-const level because QBLevel::projectiles() is not a const method.
Json projectilesJson(QBLevel& level) {
    Json projectiles = Json::array();
    for (const QBProjectile* p : level.projectiles()) {
        projectiles.push_back({{"type", static_cast<int>(p->type())},
                               {"x", num(p->position().x)},
                               {"y", num(p->position().y)},
                               {"homing", p->isHoming()}});
    }
    return projectiles;
}

// A missing interface or wave board gives an empty array and not null, so readers can iterate
// without a check.
Json nextWaveIcons(const QBLevelGui* gui) {
    const QBWaveBoard* board = gui ? gui->waveBoard() : nullptr;
    return board ? Json(board->iconTypes()) : Json::array();
}

// A win's rating while its window is open: the stars earned and those filled so far (they
// fill one after another); null otherwise.
Json ratingJson(const QBLevelGui* gui) {
    // The cast gives null both when no window is open and when the open one is of another kind, so
    // one test below covers both cases.
    const auto* won =
        gui ? dynamic_cast<const QBLevelCompleteWindow*>(gui->currentWindow()) : nullptr;
    if (!won) {
        return nullptr;
    }
    // While a three-star win is still being animated, this can read stars 3 and starsFilled 1; the
    // rating has settled once the two agree.
    return {{"perfect", won->isPerfect()},
            {"stars", won->starsShown()},
            {"starsFilled", won->starsFilled()}};
}

}  // namespace

// With no level the whole snapshot is null. While a successor is being built, m_instance already
// names it, so the snapshot describes the new level and not the one still on stage.
Json QBLevelDump::capture(Detail detail) {
    QBLevel* level = QBLevel::m_instance;
    return level ? describe(*level, detail) : Json(nullptr);
}

// Works on the level it is given, but gold, score and stocks come from the shared player record,
// so they are the player's present values whichever level is passed.
Json QBLevelDump::describe(QBLevel& level, Detail detail) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const QBWaveManager* waves = level.waveManager();
    const QBBase* base = level.base();
    const QBFreeModeManager* director = level.freeModeManager();
    // Wave figures are null in survival, which has no wave manager. The argument is evaluated
    // before the lambda runs, so each call below must test waves itself; the 0 it passes then is
    // dropped and does not reach the output.
    const auto waveCount = [waves](int value) { return waves ? Json(value) : Json(nullptr); };
    return {
        {"pack", level.pack()},
        {"index", level.levelIndex()},
        {"freeMode", level.freeMode()},
        {"paused", level.isPaused()},
        {"gameSpeed", num(level.gameSpeed())},
        {"levelScale", level.levelScale()},
        {"speedUnit", base ? num(base->speedUnit()) : Json(nullptr)},
        {"laneTop", num(level.laneTop())},
        {"laneBottom", num(level.laneBottom())},
        {"gold", player->money()},
        {"reserveGold", player->reserveGold()},
        {"moneyTotal", player->moneyTotal()},
        {"levelScore", player->levelScore()},
        {"baseHealth", base ? num(base->health()) : Json(nullptr)},
        {"baseMaxHealth", base ? num(base->maxHealth()) : Json(nullptr)},
        {"wavesStarted", waveCount(waves ? waves->wavesStarted() : 0)},
        {"wavesTotal", waveCount(waves ? waves->wavesTotal() : 0)},
        {"enemiesTotal", waveCount(waves ? waves->enemiesTotal() : 0)},
        {"enemiesInQueue", waveCount(waves ? waves->nEnemiesInQueue() : 0)},
        {"killed", level.killed()},
        {"freeSlots", level.freeSlots()},
        {"slotPrice", level.slotPrice()},
        {"minesOnField", level.minesOnField()},
        {"hudState", level.gui() ? Json(static_cast<int>(level.gui()->state())) : Json(nullptr)},
        // The kinds of ship pictured beside the start-wave button, as the player sees them.
        {"nextWaveIcons", nextWaveIcons(level.gui())},
        {"secondsSurvived", director ? Json(director->secondsSurvived()) : Json(nullptr)},
        {"difficulty", director ? num(director->difficulty()) : Json(nullptr)},
        {"slots", slotsJson(level.gui())},
        {"turrets", turretsJson(level)},
        {"enemies", enemiesJson(level)},
        {"projectiles", detail == Detail::Full ? projectilesJson(level) : Json(nullptr)},
        // The stocks the HUD counts beside the super-weapon and repair buttons.
        {"meteors", player->meteors()},
        {"mines", player->mines()},
        {"healths", player->healths()},
        {"rating", ratingJson(level.gui())},
    };
}

// Each level's init calls this after its catalogue lookup succeeds. The registered functions
// capture nothing, so they hold no pointer to a level that may be gone and follow m_instance from
// one level to the next.
void QBLevelDump::install() {
    QBDumpSources::setLevelProvider([](Detail detail) { return capture(detail); });
    // The open window of the running level's interface.
    QBDumpSources::setWindowProvider([] {
        const QBLevel* level = QBLevel::m_instance;
        // Checked from left to right: no level, no interface or no open window each end in null,
        // otherwise the window's class name and tag are given.
        const QBWindow* window = level && level->gui() ? level->gui()->currentWindow() : nullptr;
        return window ? QBDumpSources::Json{{"class", window->className()}, {"tag", window->tag()}}
                      : QBDumpSources::Json(nullptr);
    });
}
