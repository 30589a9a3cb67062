#pragma once
// The level catalogue: the campaign's packs of levels and the survival record, built once on
// first use from the level table. The catalogue owns every record and, through them, the wave
// objects that every play of a level reuses.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/LazySingleton.h"
#include "game/catalog/QBLevelInfo.h"

class QBLevelsHelper {
    // Only instance() makes one, through eng::LazySingleton: the constructor asks for this
    // tag, which only the class and its holder can name.
    struct Key {
        explicit Key() = default;
    };
    friend class eng::LazySingleton<QBLevelsHelper>;

public:
    using Pack = std::vector<QBLevelInfo*>;
    // (pack, index) of a campaign level.
    using Position = std::pair<int, int>;

    static QBLevelsHelper* instance();
    static void ReleaseInstance();
    explicit QBLevelsHelper(Key);

    const std::vector<Pack>& packs() const { return m_packs; }
    int packsCount() const { return static_cast<int>(m_packs.size()); }
    // An empty pack for a pack number out of range.
    const Pack& getLevelsInPack(int pack) const;
    // Null for a position out of range.
    QBLevelInfo* getLevelInfo(int pack, int index) const;
    // The campaign record whose key is `name`; null for any other text, "freeMode" included.
    QBLevelInfo* getLevelInfo(const std::string& name) const;
    std::optional<Position> findLevel(const std::string& name) const;
    bool isValidPosition(int pack, int index) const;

    // "level_<pack>_<index>"; pure formatting.
    static std::string getLevelName(int pack, int index);
    // A next level in the same pack (never looks into the next pack).
    bool hasNextLevel(int pack, int index) const;
    // The level that follows in play order: the next of the same pack, else the first of the
    // next non-empty pack; none after the last.
    std::optional<Position> nextLevel(int pack, int index) const;

    // The survival record, built on first call.
    QBLevelInfo* getFreeModeInfo();

private:
    void buildPacks();

    std::vector<std::unique_ptr<QBLevelInfo>> m_records;
    std::vector<Pack> m_packs;
    std::unique_ptr<QBLevelInfo> m_freeMode;
};
