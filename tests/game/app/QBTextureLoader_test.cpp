/*
 * Pins down the order of the texture preload list by its length, the absence of duplicates and
 * names at chosen positions. It needs no fixture, as it reads only the static list.
 */
#include "game/app/QBTextureLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(QBTextureLoader, PreloadListOrder) {
    const auto& names = QBTextureLoader::preloadList();
    // Must stop the test on failure, since index 101 below is the last valid one.
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    // Names sort as text, not by number: ship_10 at 37 comes before ship_2 at 40.
    const std::pair<size_t, const char*> positions[] = {
        {0, "background_down.png"},      {14, "turret_area_2.png"},
        {15, "tutorial_1.png"},          {29, "base/base_part_3_2.png"},
        {36, "enemies/ship_1.png"},      {37, "enemies/ship_10.png"},
        {39, "enemies/ship_12.png"},     {40, "enemies/ship_2.png"},
        {47, "enemies/ship_9.png"},      {48, "explosions/exp_1.png"},
        {49, "explosions/exp_2.png"},    {50, "explosions/exp_2_1.png"},
        {59, "explosions/exp_3.png"},    {66, "fonts/pressStart2P_8.png"},
        {78, "projectiles/laser_1.png"}, {96, "turrets/plasma_3.png"},
        {97, "turrets/platform_1.png"},  {101, "turrets/turret_radius.png"},
    };
    for (const auto& [index, name] : positions) {
        EXPECT_EQ(names[index], name) << index;
    }
}

}  // namespace
