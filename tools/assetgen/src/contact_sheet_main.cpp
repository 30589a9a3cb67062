// contact-sheet: one PNG showing every generated image at 2x with its name, for reviewing the
// art as a whole. Not part of the game's files.
//   contact-sheet OUT.png [--assets DIR] [--only TEXT] [--scale N] [--width PX]
// Images too wide for the sheet at the chosen scale are shown at 1x.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Font.h"

using namespace ag;

int main(int argc, char** argv) {
    std::string out, dir = std::string(OW_SOURCE_DIR) + "/assets", only;
    int scale = 2, sheetW = 1800;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--scale" && i + 1 < argc)
            scale = std::atoi(argv[++i]);
        else if (a == "--width" && i + 1 < argc)
            sheetW = std::atoi(argv[++i]);
        else
            out = a;
    }
    if (out.empty() || scale < 1) {
        std::fprintf(stderr,
                     "usage: contact-sheet OUT.png [--assets DIR] [--only TEXT] [--scale N]\n");
        return 2;
    }
    std::ifstream mf(dir + "/manifest.json");
    if (!mf) {
        std::fprintf(stderr, "contact-sheet: no manifest.json in %s\n", dir.c_str());
        return 1;
    }
    nlohmann::json manifest = nlohmann::json::parse(mf);

    struct Tile {
        std::string name;
        Canvas img;
        int s, x = 0, y = 0;
    };
    std::vector<Tile> tiles;
    for (auto& e : manifest["images"]) {
        std::string path = e["path"];
        if (!only.empty() && path.find(only) == std::string::npos)
            continue;
        Canvas img;
        if (!Canvas::readImage(dir + "/" + path, img)) {
            std::fprintf(stderr, "contact-sheet: cannot read %s\n", path.c_str());
            return 1;
        }
        int s = img.w() * scale + 16 <= sheetW ? scale : 1;
        std::string label = path + " " + std::to_string(img.w()) + "x" + std::to_string(img.h());
        if (s != scale)
            label += " (1x)";
        tiles.push_back({label, img, s});
    }
    // Shelf packing: left to right, a new row when the next tile does not fit.
    const int pad = 10, labelH = 12;
    int x = pad, y = pad, rowH = 0;
    for (auto& t : tiles) {
        int w = std::max(t.img.w() * t.s, textWidth(t.name)), h = t.img.h() * t.s + labelH;
        if (x + w + pad > sheetW && x > pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        t.x = x;
        t.y = y;
        x += w + pad * 2;
        rowH = std::max(rowH, h);
    }
    Canvas sheet(sheetW, y + rowH + pad, col(P::Slate));
    for (auto& t : tiles) {
        // A checkerboard behind each image shows its transparent pixels.
        for (int j = 0; j < t.img.h() * t.s; ++j)
            for (int i = 0; i < t.img.w() * t.s; ++i)
                sheet.set(t.x + i, t.y + j, ((i / 4 + j / 4) % 2) ? P::Navy : P::Night);
        sheet.blit(t.img, t.x, t.y, t.s);
        TextStyle st;
        st.ink = P::White;
        drawText(sheet, t.x, t.y + t.img.h() * t.s + 2, t.name, st);
    }
    if (!sheet.writePng(out)) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("contact-sheet: %zu images -> %s (%dx%d)\n", tiles.size(), out.c_str(), sheet.w(),
                sheet.h());
    return 0;
}
