/*
 * Builds the campaign catalogue from the level table when the singleton is constructed, then
 * answers lookups by position or by name. m_records owns the level records, while m_packs holds
 * plain pointers to them, grouped in play order. Position lookups go through isValidPosition(), so
 * a bad pack or index yields null or no position instead of an out-of-range access. The survival
 * record is kept apart from the packs, so searches and play order never reach it.
 */
#include "game/catalog/QBLevelsHelper.h"

#include <cassert>

#include "game/catalog/QBEnemySubwave.h"
#include "game/catalog/QBEnemyWave.h"
#include "game/catalog/QBLevelTable.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBWaveNotation.h"

namespace {

// Turns each wave string of a row into a wave node filled with its subwaves, in the order written.
std::shared_ptr<const QBLevelInfo::Waves> buildWaves(const QBLevelRow& row) {
    auto waves = std::make_shared<QBLevelInfo::Waves>();
    for (const char* text : row.waves) {
        auto subwaves = QBWaveNotation::parseWave(text);
        // The table is compiled in: a wave that does not read is a typo the tests catch.
        assert(subwaves && "malformed wave in the level table");
        // With asserts compiled out, a wave that does not read is left out and the level has one
        // wave fewer.
        if (!subwaves) {
            continue;
        }
        QBEnemyWave* wave = QBEnemyWave::create();
        for (const QBSubwaveSpec& spec : *subwaves) {
            // The wave passes itself as owner, which QBEnemySubwave::init() requires and uses
            // later to reach the listener and report completion.
            wave->addSubwave(QBEnemySubwave::create(spec.enemies, spec.delay, spec.interval, wave));
        }
        waves->push_back(wave);
    }
    return waves;
}

}  // namespace

QBLevelsHelper* QBLevelsHelper::instance() {
    return eng::LazySingleton<QBLevelsHelper>::get();
}

void QBLevelsHelper::ReleaseInstance() {
    eng::LazySingleton<QBLevelsHelper>::release();
}

QBLevelsHelper::QBLevelsHelper(Key) {
    buildPacks();
}

void QBLevelsHelper::buildPacks() {
    const auto& table = QBLevelTable::packs();
    for (size_t pack = 0; pack < table.size(); ++pack) {
        m_packs.emplace_back();
        for (size_t index = 0; index < table[pack].size(); ++index) {
            const QBLevelRow& row = table[pack][index];
            // maxLevels is indexed from 0 while turret types start at 1, so each type is paired
            // with its column by hand.
            std::map<int, int> caps = {{TurretLaser, row.maxLevels[0]},
                                       {TurretPlasma, row.maxLevels[1]},
                                       {TurretRocket, row.maxLevels[2]}};
            m_records.push_back(std::make_unique<QBLevelInfo>(
                getLevelName(static_cast<int>(pack), static_cast<int>(index)), buildWaves(row),
                row.money, std::move(caps), row.predefinedTurrets, row.freeSlots,
                QBLevelTable::kSlotPrice, row.newTurrets));
            // The plain pointer stays valid while m_records grows, because reallocation moves the
            // unique_ptr and not the record it owns.
            m_packs.back().push_back(m_records.back().get());
        }
    }
}

// The empty pack is static so that the returned reference outlives the call.
const QBLevelsHelper::Pack& QBLevelsHelper::getLevelsInPack(int pack) const {
    static const Pack kNoLevels;
    return pack >= 0 && pack < packsCount() ? m_packs[static_cast<size_t>(pack)] : kNoLevels;
}

// A pack out of range comes back as an empty list, so every index in it fails the second test.
bool QBLevelsHelper::isValidPosition(int pack, int index) const {
    const Pack& levels = getLevelsInPack(pack);
    return index >= 0 && index < static_cast<int>(levels.size());
}

QBLevelInfo* QBLevelsHelper::getLevelInfo(int pack, int index) const {
    return isValidPosition(pack, index) ? getLevelsInPack(pack)[static_cast<size_t>(index)]
                                        : nullptr;
}

// Scans the packs in play order and compares the stored names, so the text must match exactly what
// getLevelName() produces, such as "level_0_3" for the fourth level of the first pack.
std::optional<QBLevelsHelper::Position> QBLevelsHelper::findLevel(const std::string& name) const {
    for (int pack = 0; pack < packsCount(); ++pack) {
        const Pack& levels = m_packs[static_cast<size_t>(pack)];
        for (size_t index = 0; index < levels.size(); ++index) {
            if (levels[index]->name() == name) {
                return Position{pack, static_cast<int>(index)};
            }
        }
    }
    return std::nullopt;
}

QBLevelInfo* QBLevelsHelper::getLevelInfo(const std::string& name) const {
    auto position = findLevel(name);
    return position ? getLevelInfo(position->first, position->second) : nullptr;
}

std::string QBLevelsHelper::getLevelName(int pack, int index) {
    return "level_" + std::to_string(pack) + "_" + std::to_string(index);
}

bool QBLevelsHelper::hasNextLevel(int pack, int index) const {
    // Checked before adding one so that no index overflows.
    return isValidPosition(pack, index) &&
           index + 1 < static_cast<int>(getLevelsInPack(pack).size());
}

// With two packs of ten levels, (0, 4) leads to (0, 5), (0, 9) leads to (1, 0), and (1, 9) leads
// nowhere. An invalid starting position also gives none.
std::optional<QBLevelsHelper::Position> QBLevelsHelper::nextLevel(int pack, int index) const {
    if (!isValidPosition(pack, index)) {
        return std::nullopt;
    }
    if (hasNextLevel(pack, index)) {
        return Position{pack, index + 1};
    }
    if (isValidPosition(pack + 1, 0)) {
        return Position{pack + 1, 0};
    }
    return std::nullopt;
}

QBLevelInfo* QBLevelsHelper::getFreeModeInfo() {
    if (!m_freeMode) {
        // No wave list, 100 starting gold, every turret type up to level 5, no turret standing, 3
        // free slots, a slot price of 75 and no unlocks to announce.
        m_freeMode = std::make_unique<QBLevelInfo>(
            "freeMode", nullptr, 100,
            std::map<int, int>{{TurretLaser, 5}, {TurretPlasma, 5}, {TurretRocket, 5}},
            std::vector<QBLevelInfo::PredefinedTurret>{}, 3, 75,
            std::vector<QBLevelInfo::TurretUnlock>{});
    }
    return m_freeMode.get();
}
