/*
 * A compact table of file runs is expanded once into a flat list of names, and that list drives
 * the loading. Each texture the cache returns is held in m_textures, which keeps it referenced
 * until UnloadAllTextures clears the vector. The loader itself is a process-long static, so the
 * references have to be given up by an explicit unload while the backend still exists.
 */
#include "game/shell/QBTextureLoader.h"

#include "engine/render/TextureCache.h"

namespace {

// One run of files: prefix + n + suffix for n in [first, last], or prefix + suffix when first
// is 0. The order of the table is the loading order.
struct ImageRun {
    const char* prefix;
    int first;
    int last;
    const char* suffix = ".png";
};

// For example, {"tutorial_", 1, 5} stands for tutorial_1.png to tutorial_5.png, while {"swarm", 0,
// 0} is just swarm.png.
constexpr ImageRun kImages[] = {
    {"background_down", 0, 0},
    {"background_up", 0, 0},
    {"exp_all_frames", 0, 0},
    {"loading", 0, 0},
    {"mines", 0, 0},
    {"mines_icon", 0, 0},
    {"pixel", 0, 0},
    {"rect", 0, 0},
    {"share_email", 0, 0},
    {"share_facebook", 0, 0},
    {"share_twitter", 0, 0},
    {"ship_flame", 0, 0},
    {"swarm", 0, 0},
    {"trace_smoke", 0, 0},
    {"turret_area_2", 0, 0},
    {"tutorial_", 1, 5},
    {"asteroids/asteroid_", 1, 5},
    {"base/base_part_1", 0, 0},
    {"base/base_part_2_", 1, 2},
    {"base/base_part_3_", 1, 2},
    {"cannons/laser_gun_", 1, 3},
    {"cannons/plasma_gun_", 1, 3},
    // The ship sheets in name order, so 10 to 12 come right after 1.
    {"enemies/ship_", 1, 1},
    {"enemies/ship_", 10, 12},
    {"enemies/ship_", 2, 9},
    {"explosions/exp_1", 0, 0},
    {"explosions/exp_2", 0, 0},
    {"explosions/exp_2_", 1, 9},
    {"explosions/exp_", 3, 9},
    {"fonts/pressStart2P_8", 0, 0},
    {"game_center/android_achievements", 0, 0},
    {"game_center/android_game_center", 0, 0},
    {"game_center/android_leaderboard", 0, 0},
    {"game_center/ios_achievements", 0, 0},
    {"game_center/ios_game_center", 0, 0},
    {"game_center/mines", 0, 0},
    {"gui/bgs", 0, 0},
    {"gui/btn_icons", 0, 0},
    {"gui/coins", 0, 0},
    {"gui/progress_bars", 0, 0},
    {"gui/progress_bar_base", 0, 0},
    {"projectiles/laser_", 1, 5},
    {"projectiles/plasma_ball_", 1, 5},
    {"projectiles/rocket_", 1, 3},
    {"turrets/laser_", 1, 3},
    {"turrets/plasma_", 1, 3},
    {"turrets/platform_1", 0, 0},
    {"turrets/rocket_", 1, 3},
    {"turrets/turret_radius", 0, 0},
};

std::vector<std::string> expand() {
    std::vector<std::string> names;
    for (const ImageRun& run : kImages) {
        if (run.first == 0) {
            names.push_back(std::string(run.prefix) + run.suffix);
            continue;
        }
        // Both ends are included, so a run of 10 to 12 yields three names.
        for (int n = run.first; n <= run.last; ++n) {
            names.push_back(run.prefix + std::to_string(n) + run.suffix);
        }
    }
    return names;
}

}  // namespace

QBTextureLoader* QBTextureLoader::Inst() {
    // Lives until the process exits; main unloads it before the backend goes away.
    static QBTextureLoader loader;
    return &loader;
}

const std::vector<std::string>& QBTextureLoader::preloadList() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = expand();
    return names;
}

void QBTextureLoader::PreloadAllTextures() {
    for (const std::string& name : preloadList()) {
        // A null result is skipped, so loadedCount() can be smaller than the list. Each call
        // appends, so a repeat without an unload between counts the images again.
        if (eng::Texture* texture = eng::TextureCache::instance().addImage(name)) {
            m_textures.emplace_back(texture);
        }
    }
}

void QBTextureLoader::UnloadAllTextures() {
    // Gives up only the loader's own references; a texture still referenced elsewhere lives on.
    m_textures.clear();
}
