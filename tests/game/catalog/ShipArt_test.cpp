// The committed ship art read against the catalogue: a player tells the types apart by their
// colours, and the types whose one hit takes a whole base, and only those, carry the hazard
// band (yellow and black blocks across the hull).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "game/battle/QBBase.h"
#include "game/catalog/QBEnemyCatalog.h"

namespace {

constexpr uint32_t kYellow = 0xfee761;
constexpr uint32_t kNight = 0x181425;
constexpr uint32_t kOutline = 0x3e2731;

// The normal look of `type`: the top band of its sheet, as 0xRRGGBB per pixel (transparent
// pixels left out as 0xff000000).
struct Frame {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};
constexpr uint32_t kClear = 0xff000000;

Frame normalLook(int type) {
    const QBEnemyRecord* record = QBEnemyCatalog::record(type);
    std::ifstream in(std::string(OW_SOURCE_DIR) + "/assets/" + record->spriteFile,
                     std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::optional<eng::Image> image = eng::Image::decode(bytes);
    Frame f;
    if (!image) {
        return f;
    }
    f.w = image->width();
    f.h = image->height() / 3;
    for (int y = 0; y < f.h; ++y) {
        for (int x = 0; x < f.w; ++x) {
            const uint8_t* p = &image->pixels()[(size_t(y) * f.w + x) * 4];
            f.px.push_back(p[3] ? uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] : kClear);
        }
    }
    return f;
}

// A row with at least three changes between yellow and black blocks.
bool hasHazardBand(const Frame& f) {
    for (int y = 0; y < f.h; ++y) {
        int changes = 0;
        uint32_t last = 0;
        for (int x = 0; x < f.w; ++x) {
            const uint32_t c = f.at(x, y);
            if (c != kYellow && c != kNight) {
                continue;
            }
            changes += last != 0 && c != last;
            last = c;
        }
        if (changes >= 3) {
            return true;
        }
    }
    return false;
}

TEST(ShipArt, OnlyTheTypesWhoseHitTakesAWholeBaseCarryTheHazardBand) {
    int marked = 0;
    for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
        const Frame f = normalLook(type);
        ASSERT_GT(f.w, 0) << type;
        const bool deadly = QBEnemyCatalog::record(type)->baseDamage >= QBBase::kMaxHealth;
        EXPECT_EQ(hasHazardBand(f), deadly) << "type " << type;
        marked += deadly;
    }
    EXPECT_GT(marked, 0) << "the catalogue has ships that take a base in one hit";
}

TEST(ShipArt, NoTwoTypesShareTheirTwoMainColours) {
    std::map<std::set<uint32_t>, int> seen;
    for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
        const Frame f = normalLook(type);
        ASSERT_GT(f.w, 0) << type;
        std::map<uint32_t, int> counts;
        for (uint32_t c : f.px) {
            if (c != kClear && c != kOutline) {
                ++counts[c];
            }
        }
        std::vector<std::pair<int, uint32_t>> byCount;
        for (const auto& [c, n] : counts) {
            byCount.push_back({n, c});
        }
        ASSERT_GE(byCount.size(), 2u) << type;
        std::sort(byCount.rbegin(), byCount.rend());
        const std::set<uint32_t> main{byCount[0].second, byCount[1].second};
        const auto [it, fresh] = seen.emplace(main, type);
        EXPECT_TRUE(fresh) << "types " << it->second << " and " << type << " share their colours";
    }
}

}  // namespace
