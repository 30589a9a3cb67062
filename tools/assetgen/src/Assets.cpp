#include "Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "Font.h"
#include "Synth.h"

namespace fs = std::filesystem;

namespace ag {

const char* layoutName(Layout l) {
    switch (l) {
        case Layout::Whole:
            return "whole";
        case Layout::Bands3:
            return "bands3";
        case Layout::Frames3:
            return "frames3";
        case Layout::Frames2:
            return "frames2";
        case Layout::Atlas:
            return "atlas";
        case Layout::Grid:
            return "grid";
    }
    return "?";
}

ImageAsset& AssetSet::add(std::string path, Canvas img, Layout layout) {
    ImageAsset a;
    a.path = std::move(path);
    a.img = std::move(img);
    a.layout = layout;
    m_images.push_back(std::move(a));
    return m_images.back();
}

ImageAsset* AssetSet::find(const std::string& path) {
    for (auto& a : m_images)
        if (a.path == path)
            return &a;
    return nullptr;
}

const ImageAsset& AssetSet::image(const std::string& path) const {
    for (auto& a : m_images)
        if (a.path == path)
            return a;
    throw std::runtime_error("asset built out of order: " + path);
}

SoundAsset& AssetSet::addSound(std::string path, std::vector<float> samples, std::string note) {
    SoundAsset s;
    s.path = std::move(path);
    s.samples = std::move(samples);
    s.note = std::move(note);
    m_sounds.push_back(std::move(s));
    return m_sounds.back();
}

namespace {

std::pair<int, int> frameSize(const ImageAsset& a) {
    int w = a.img.w(), h = a.img.h();
    switch (a.layout) {
        case Layout::Bands3:
            return {w, h / 3};
        case Layout::Frames3:
            return {w / 3, h};
        case Layout::Frames2:
            return {w / 2, h};
        case Layout::Grid:
            return {w / a.gridCols, h / a.gridRows};
        default:
            return {w, h};
    }
}

nlohmann::json manifest(const AssetSet& set) {
    nlohmann::json images = nlohmann::json::array();
    for (auto& a : set.images()) {
        auto [fw, fh] = frameSize(a);
        nlohmann::json j = {{"path", a.path},       {"width", a.img.w()},
                            {"height", a.img.h()},  {"layout", layoutName(a.layout)},
                            {"frameWidth", fw},     {"frameHeight", fh},
                            {"preload", a.preload}, {"drawn", a.drawn}};
        if (a.layout == Layout::Grid)
            j["grid"] = {a.gridCols, a.gridRows};
        if (!a.regions.empty()) {
            nlohmann::json regions = nlohmann::json::array();
            for (auto& r : a.regions)
                regions.push_back({{"name", r.name}, {"rect", {r.x, r.y, r.w, r.h}}});
            j["regions"] = regions;
        }
        images.push_back(j);
    }
    nlohmann::json sounds = nlohmann::json::array();
    for (auto& s : set.sounds())
        sounds.push_back({{"path", s.path},
                          {"seconds", double(s.samples.size()) / s.rate},
                          {"rate", s.rate},
                          {"loop", s.loop},
                          {"loopStart", double(s.loopStart) / s.rate}});
    return {{"images", images},
            {"font", {{"descriptor", kFontDescriptor}, {"page", kFontPage}}},
            {"sounds", sounds}};
}

bool writeText(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
    return bool(f);
}

}  // namespace

bool writeAll(const AssetSet& set, const std::string& dir, bool withSounds, std::string& error) {
    fs::path root(dir);
    for (auto& a : set.images()) {
        fs::path p = root / a.path;
        fs::create_directories(p.parent_path());
        bool ok = a.jpeg() ? a.img.writeJpg(p.string(), 95) : a.img.writePng(p.string());
        if (!ok) {
            error = p.string();
            return false;
        }
    }
    if (!writeText(root / kFontDescriptor, fontDescriptor("pressStart2P_8.png"))) {
        error = kFontDescriptor;
        return false;
    }
    if (withSounds)
        for (auto& s : set.sounds()) {
            fs::path p = root / s.path;
            fs::create_directories(p.parent_path());
            if (!writeOgg(p.string(), s.samples, s.rate, s.quality, s.loopStart)) {
                error = p.string();
                return false;
            }
        }
    if (!writeText(root / "manifest.json", manifest(set).dump(1) + "\n")) {
        error = "manifest.json";
        return false;
    }
    return true;
}

namespace {

std::string layoutText(const ImageAsset& a) {
    auto [fw, fh] = frameSize(a);
    std::ostringstream o;
    switch (a.layout) {
        case Layout::Whole:
            o << "one picture";
            break;
        case Layout::Bands3:
            o << "3 bands of " << fw << "x" << fh << " (normal, flash, flash)";
            break;
        case Layout::Frames3:
            o << "3 frames of " << fw << "x" << fh << " side by side";
            break;
        case Layout::Frames2:
            o << "2 frames of " << fw << "x" << fh << " side by side";
            break;
        case Layout::Grid:
            o << a.gridCols << "x" << a.gridRows << " cells of " << fw << "x" << fh;
            break;
        case Layout::Atlas:
            o << a.regions.size() << " regions (listed below)";
            break;
    }
    return o.str();
}

std::string folderOf(const std::string& path) {
    auto slash = path.find('/');
    return slash == std::string::npos ? "(top)" : path.substr(0, slash);
}

std::string kib(uintmax_t bytes) {
    std::ostringstream o;
    o.precision(1);
    o << std::fixed << bytes / 1024.0 << " KiB";
    return o.str();
}

uintmax_t sizeOf(const fs::path& p) {
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

}  // namespace

const ImageAsset* find(const AssetSet& set, const std::string& path) {
    for (auto& a : set.images())
        if (a.path == path)
            return &a;
    return nullptr;
}

namespace {

// How the sounds are made and how the game mixes them, for the top of the page's sound table.
constexpr const char* kSoundNotes =
    "Ogg Vorbis, mono, 22 050 Hz: the synthesiser's brightest parts (noise hats, laser "
    "harmonics) sit under 10 kHz, so twice the rate would double the download for nothing "
    "heard; effects are encoded at quality 0.5 (less pre-echo on sharp attacks), the music at "
    "0.\n\n"
    "**How they are made** (`tools/assetgen/src/Sounds.cpp`, `Music.cpp`, `Synth.cpp`): "
    "oscillators (pulse, saw, triangle, sine, noise) with envelopes and filters, mixed in "
    "floats. Pulses are DC-free by construction and every file is high-passed at 20 Hz with its "
    "mean taken out (|DC| under 0.005). Every effect is sized for its longest voice, its "
    "silent end trimmed once it stays 60 dB under the peak, given 5 ms raised-cosine fades at "
    "both ends, and scaled to its family's loudness (the RMS of its loudest 100 ms), under a "
    "-1.4 dBFS peak ceiling: all five levels of a turret are equally loud (an upgrade sounds "
    "brighter, never quieter), and the refused action is a soft low thud about 10 dB under the "
    "shots. Each track is rendered straight through and then one bar more that replays the "
    "loop's first bar; the file is cut a little into a bar (where the notes sound steadily, at "
    "the point whose 50 ms either side are closest in loudness), so what would follow the "
    "file's end is exactly what follows the loop start: the seam is seamless by construction. "
    "A LOOPSTART comment (a sample number) marks where the loop begins; what comes before "
    "(the level music's 16 s intro) plays once.\n\n"
    "**How the game mixes them** (`engine/audio/Mixer`, used by the desktop and by "
    "`--headless --audio-out FILE.wav`; the browser builds the same rules in Web Audio): "
    "effects at -6 dB and music at -9 dB, at most three copies of one file at once (a new one "
    "stops the oldest), equal-power pan by the sound's x on the screen (shots and explosions, "
    "at most 60 % to a side), a pitch spread of +-3 % on shots, and a limiter (instant attack, "
    "0.12 s release) that holds the sum under -1 dBFS, so no sample of the mix clips.\n";

}  // namespace

std::string assetPage(const AssetSet& set, const std::string& dir) {
    fs::path root(dir);
    std::ostringstream o;
    uintmax_t total = 0;
    o << "# Asset files\n\n"
         "Written by `tools/assetgen` (see `tools/README.md`); do not edit the files by hand, "
         "change the generator and run it again. Sizes are in pixels. \"Preload\" marks the "
         "images loaded at start-up; images marked \"unused\" are loaded but never shown, so "
         "they are kept tiny. All art uses one 32-colour palette.\n";
    std::map<std::string, std::vector<const ImageAsset*>> byFolder;
    for (auto& a : set.images())
        byFolder[folderOf(a.path)].push_back(&a);
    for (auto& [folder, list] : byFolder) {
        o << "\n## " << folder
          << "\n\n| File | Size | Layout | Preload | Notes |\n|---|---|---|---|---|\n";
        for (auto* a : list) {
            uintmax_t bytes = sizeOf(root / a->path);
            total += bytes;
            o << "| " << a->path << " | " << a->img.w() << "x" << a->img.h() << " | "
              << layoutText(*a) << " | " << (a->preload ? "yes" : "no") << " | "
              << (a->drawn ? "" : "unused. ") << a->note << " |\n";
        }
    }
    o << "\n## Atlas regions\n\nRectangles are x, y, width, height from the top-left corner.\n";
    for (auto& a : set.images()) {
        if (a.regions.empty())
            continue;
        o << "\n### " << a.path << "\n\n| Region | Rectangle |\n|---|---|\n";
        for (auto& r : a.regions)
            o << "| " << r.name << " | " << r.x << ", " << r.y << ", " << r.w << ", " << r.h
              << " |\n";
    }
    // How the base art sizes lay out the battlefield, so layout work can be checked at a glance.
    if (const ImageAsset* b1 = find(set, "base/base_part_1.png"),
        *st = find(set, "base/base_part_2_1.png"), *gf = find(set, "base/base_part_2_2.png"),
        *r1 = find(set, "base/base_part_3_1.png");
        b1 && st && gf && r1) {
        int A = st->img.w() - 5 * (gf->img.w() - 3), tallest = 0;
        for (auto& a : set.images())
            if (a.path.rfind("enemies/", 0) == 0)
                tallest = std::max(tallest, a.img.h() / 3);
        o << "\n## Battlefield\n\nStrip width less the shrunk gaps: " << A
          << " px; tallest ship frame: " << tallest
          << " px.\n\n| Screen | Scale | Strip top | Lane | Tallest ship on screen "
             "|\n|---|---|---|---|---|\n";
        for (auto [W, H] : {std::pair{800, 480},
                            {960, 540},
                            {1280, 720},
                            {1920, 1080},
                            {2340, 1080},
                            {1024, 768}}) {
            int ls = W / A;
            bool fits = (b1->img.h() + st->img.h() + r1->img.h()) * ls <= H;
            int top = (st->img.h() + (fits ? r1->img.h() : 0)) * ls;
            o << "| " << W << "x" << H << " | " << ls << " | " << top << " | " << top + 80 * ls
              << " to " << int(0.9f * H) << " | " << tallest * ls << " |\n";
        }
    }
    o << "\n## Font\n\n| File | Notes |\n|---|---|\n| " << kFontDescriptor
      << " | text descriptor: 95 glyphs (ASCII 32 to 126), 8-pixel cells, advance 8, line "
         "height "
      << FontMetrics::kLineHeight << ", base " << FontMetrics::kBase << " |\n| " << kFontPage
      << " | the glyph page, white on clear so labels can be tinted |\n";
    total += sizeOf(root / kFontDescriptor);
    o << "\n## Sounds\n\n" << kSoundNotes << "\n| File | Length | Notes |\n|---|---|---|\n";
    for (auto& s : set.sounds()) {
        total += sizeOf(root / s.path);
        std::ostringstream len;
        len.precision(2);
        len << std::fixed << double(s.samples.size()) / s.rate << " s";
        if (s.loop)
            len << ", loops" << (s.loopStart ? " from " : "");
        if (s.loop && s.loopStart)
            len << double(s.loopStart) / s.rate << " s";
        o << "| " << s.path << " | " << len.str() << " | " << s.note << " |\n";
    }
    o << "\nTotal: " << set.images().size() << " images, 1 font descriptor, " << set.sounds().size()
      << " sounds, " << kib(total) << ".\n";
    return o.str();
}

}  // namespace ag
