// assetgen: writes every image, the font and every sound of the game into an assets folder.
//   assetgen [OUT_DIR] [--docs FILE] [--no-sounds]
// Without OUT_DIR it writes the repository's assets/ and docs/assets.md. The output depends
// only on this program: no clock, no outside files, fixed seeds.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "Art.h"

int main(int argc, char** argv) {
    std::string out, docs;
    bool sounds = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--docs") && i + 1 < argc)
            docs = argv[++i];
        else if (!std::strcmp(argv[i], "--no-sounds"))
            sounds = false;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: assetgen [OUT_DIR] [--docs FILE] [--no-sounds]\n");
            return 2;
        } else
            out = argv[i];
    }
    if (out.empty()) {
        out = std::string(OW_SOURCE_DIR) + "/assets";
        if (docs.empty())
            docs = std::string(OW_SOURCE_DIR) + "/docs/assets.md";
    }

    ag::AssetSet set;
    ag::buildShips(set);
    ag::buildArmory(set);
    ag::buildEffects(set);
    ag::buildBase(set);
    ag::buildGui(set);
    ag::buildScreens(set);
    ag::buildFont(set);
    if (sounds) {
        ag::buildSounds(set);
        ag::buildMusic(set);
    }
    std::string error;
    if (!ag::writeAll(set, out, sounds, error)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", error.c_str());
        return 1;
    }
    if (!docs.empty()) {
        std::ofstream f(docs);
        f << ag::assetPage(set, out);
        if (!f) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", docs.c_str());
            return 1;
        }
    }
    std::printf("assetgen: %zu images, %zu sounds and the font written to %s\n",
                set.images().size(), set.sounds().size(), out.c_str());
    return 0;
}
