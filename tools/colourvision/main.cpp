// colourvision IN.png OUT_PREFIX: the screenshot as each deficiency sees it.
// colourvision --pair RRGGBB RRGGBB: how far apart two colours stay under each.

#include <cstdio>
#include <string>

#include "Canvas.h"
#include "ColourVision.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: colourvision IN.png OUT_PREFIX\n"
                 "       colourvision --pair RRGGBB RRGGBB\n");
    return 2;
}

// Both colours are parsed before anything is printed, so bad input yields only the usage text and
// its exit code 2. Normal comes first in kVisions, which makes the first row the unsimulated
// baseline.
int pair(const std::string& first, const std::string& second) {
    cv::Rgb a, b;
    if (!cv::parseHex(first, a) || !cv::parseHex(second, b)) {
        return usage();
    }
    for (cv::Vision v : cv::kVisions) {
        const cv::Rgb sa = cv::simulate(a, v);
        const cv::Rgb sb = cv::simulate(b, v);
        std::printf("%-12s %02x%02x%02x %02x%02x%02x contrast %.2f distance %.1f\n", cv::name(v),
                    sa.r, sa.g, sa.b, sb.r, sb.g, sb.b, cv::contrast(sa, sb), cv::distance(sa, sb));
    }
    return 0;
}

// Writes one file per deficiency: the prefix "shot" gives shot-protanopia.png and so on. A failed
// write ends the run with 1, and files already written stay.
int images(const std::string& in, const std::string& prefix) {
    ag::Canvas source;
    if (!ag::Canvas::readImage(in, source)) {
        std::fprintf(stderr, "colourvision: cannot read %s\n", in.c_str());
        return 1;
    }
    for (cv::Vision v : cv::kVisions) {
        // Normal vision would only reproduce the input's colours.
        if (v == cv::Vision::Normal) {
            continue;
        }
        ag::Canvas out(source.w(), source.h());
        for (int y = 0; y < source.h(); ++y) {
            for (int x = 0; x < source.w(); ++x) {
                const ag::Rgba p = source.at(x, y);
                const cv::Rgb s = cv::simulate({p.r, p.g, p.b}, v);
                // Alpha is copied, since the simulation covers colour only.
                out.set(x, y, ag::Rgba{s.r, s.g, s.b, p.a});
            }
        }
        const std::string path = prefix + "-" + cv::name(v) + ".png";
        if (!out.writePng(path)) {
            std::fprintf(stderr, "colourvision: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--pair") {
        return pair(argv[2], argv[3]);
    }
    // Rejecting a leading dash sends an incomplete "--pair RRGGBB" to the usage text instead of
    // treating "--pair" as an image path.
    if (argc == 3 && argv[1][0] != '-') {
        return images(argv[1], argv[2]);
    }
    return usage();
}
