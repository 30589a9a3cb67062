// Listening to whole runs through `orbit-warden --headless --audio-out`, the way a person would
// check a mix: a crowded battle (level 1:7, five turrets firing and a meteor strike) never clips,
// keeps the music audible under the effects, plays no more than three copies of one sound and
// mixes the same samples again from the same seed; and each music track, rendered twice over,
// has no dropout where it loops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/WavFile.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

using testing_support::WavFile;

const std::string kBinary = std::string(OW_BINARY_DIR) + "/orbit-warden";
const std::string kAssets = std::string(OW_SOURCE_DIR) + "/assets";

struct Rendered {
    WavFile wav;
    std::string log;
    nlohmann::json lastDump;
};

// Plays `script` headless with `store` as the saved progress and returns what it wrote.
Rendered play(const platform_test::TempDir& dir, const std::string& name, const std::string& start,
              const nlohmann::json& store, const std::string& script) {
    const std::string save = dir.path(name + "-save");
    platform_test::writeFile(save + "/store.json", store.dump());
    platform_test::writeFile(dir.path(name + ".txt"), script + "dump\nquit\n");
    const std::string command = kBinary + " --headless --seed 5 --assets " + kAssets +
                                " --save-dir " + save + " --start " + start + " --audio-out " +
                                dir.path(name + ".wav") + " --script " + dir.path(name + ".txt") +
                                " > " + dir.path(name + ".out") + " 2> " + dir.path(name + ".log");
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Rendered run;
    std::ifstream log(dir.path(name + ".log"));
    run.log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    std::ifstream out(dir.path(name + ".out"));
    std::string line, last;
    while (std::getline(out, line)) {
        last = line;
    }
    run.lastDump = nlohmann::json::parse(last, nullptr, false);
    auto wav = WavFile::read(dir.path(name + ".wav"));
    EXPECT_TRUE(wav) << name;
    if (wav) {
        run.wav = std::move(*wav);
    }
    return run;
}

nlohmann::json storeWith(bool music, bool sound) {
    return {{"freeMeteorsGained", true},
            {"freeMinesGained", true},
            {"freeHealthsGained", true},
            {"meteors", 3},
            {"mines", 2},
            {"healths", 1},
            {"boughtMoneyLeft", 1000},
            {"level_0_0", 1},
            {"musicEnabled", music},
            {"soundEnabled", sound}};
}

// Level 1:7 comes with three turrets; two lasers are bought on its two slots for sale, the
// waves start and a meteor strike falls while the ships close in.
const std::string kCrowdedBattle =
    "press close\nframes 1\n"
    "press slot 0\nframes 1\npress Yes\nframes 1\npress Laser\nframes 1\n"
    "press slot 1\nframes 1\npress Yes\nframes 1\npress Laser\nframes 1\n"
    "press Start\\nwave\nseconds 8\npress meteors\nseconds 22\n";

// The RMS of each `window`-frame block, both channels together.
std::vector<double> windowRms(const WavFile& wav, size_t window) {
    std::vector<double> out;
    for (size_t at = 0; at + window <= wav.frames(); at += window) {
        double sum = 0;
        for (size_t i = 2 * at; i < 2 * (at + window); ++i) {
            sum += double(wav.samples[i]) * wav.samples[i];
        }
        out.push_back(std::sqrt(sum / double(2 * window)));
    }
    return out;
}

double db(double ratio) {
    return 20.0 * std::log10(std::max(ratio, 1e-9));
}

int mostCopiesOfOneSound(const std::string& log) {
    std::smatch m;
    const std::regex figure("at most ([0-9]+) copies of one sound");
    return std::regex_search(log, m, figure) ? std::stoi(m[1]) : -1;
}

TEST(AudioOut, ACrowdedBattleNeverClipsAndKeepsTheMusicUnderTheEffects) {
    platform_test::TempDir dir;
    const Rendered full = play(dir, "full", "level:1:7", storeWith(true, true), kCrowdedBattle);
    const Rendered effects =
        play(dir, "effects", "level:1:7", storeWith(false, true), kCrowdedBattle);
    const Rendered music = play(dir, "music", "level:1:7", storeWith(true, false), kCrowdedBattle);
    ASSERT_EQ(full.wav.channels, 2);
    ASSERT_EQ(full.wav.rate, 44100);
    ASSERT_GT(full.wav.frames(), size_t(24 * 44100));
    ASSERT_EQ(full.wav.frames(), effects.wav.frames());
    ASSERT_EQ(full.wav.frames(), music.wav.frames());

    // It was crowded: every turret kind fired, the meteors fell, the ships blew up.
    const auto& sounds = full.lastDump["events"]["sounds"];
    auto count = [&sounds](const std::string& prefix) {
        return std::count_if(sounds.begin(), sounds.end(), [&prefix](const auto& s) {
            return s.template get<std::string>().rfind(prefix, 0) == 0;
        });
    };
    EXPECT_GT(count("sound/laser_1_"), 4);
    EXPECT_GT(count("sound/plasma_2"), 2);
    EXPECT_GT(count("sound/rocket_2"), 8);
    EXPECT_GT(count("sound/exp_1_"), 4);
    EXPECT_GT(count("sound/small_exp_1_"), 8);

    // Seeded, the mix is the same to the sample, pitch spread and all.
    const Rendered again = play(dir, "again", "level:1:7", storeWith(true, true), kCrowdedBattle);
    EXPECT_TRUE(again.wav.samples == full.wav.samples);

    // No sample at full scale; the limiter holds the peak at -1 dBFS.
    size_t clipped = 0;
    float peak = 0;
    for (float s : full.wav.samples) {
        clipped += std::fabs(s) >= 1.f ? 1 : 0;
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_EQ(clipped, 0u);
    EXPECT_LE(db(peak), -0.99);
    EXPECT_NE(full.log.find(" 0 clipped samples"), std::string::npos) << full.log;

    // Three copies of one sound at most, and the fight did reach three.
    EXPECT_EQ(mostCopiesOfOneSound(full.log), 3) << full.log;

    // The music under the effects: what the music adds to the fight (the full mix less the
    // effects alone) stays within 6 dB of the music played alone in nearly every 100 ms, so the
    // limiter never buries it.
    WavFile added = full.wav;
    for (size_t i = 0; i < added.samples.size(); ++i) {
        added.samples[i] -= effects.wav.samples[i];
    }
    const auto addedRms = windowRms(added, 4410);
    const auto aloneRms = windowRms(music.wav, 4410);
    size_t buried = 0;
    for (size_t w = 0; w < addedRms.size(); ++w) {
        buried += db(addedRms[w]) < db(aloneRms[w]) - 6.0 ? 1 : 0;
    }
    EXPECT_LE(buried, addedRms.size() / 20) << buried << " of " << addedRms.size();
}

TEST(AudioOut, EachTrackRenderedTwiceOverHasNoDropoutAtItsSeams) {
    std::ifstream in(kAssets + "/manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    platform_test::TempDir dir;
    struct Track {
        const char* file;
        const char* start;
    };
    // The level waits behind its new-turret notice, so nothing but the music plays.
    for (const Track& t :
         {Track{"sound/music_menu.ogg", "menu"}, Track{"sound/music_level.ogg", "level:1:7"}}) {
        SCOPED_TRACE(t.file);
        double length = 0, loopStart = 0;
        for (const auto& s : manifest["sounds"]) {
            if (s["path"] == t.file) {
                length = s["seconds"].get<double>();
                loopStart = s["loopStart"].get<double>();
            }
        }
        ASSERT_GT(length, 60.0);
        const double loop = length - loopStart;
        std::ostringstream script;
        script << "seconds " << std::ceil(length + loop + 2) << "\n";
        const Rendered run = play(dir, t.start[0] == 'm' ? "menu" : "level", t.start,
                                  storeWith(true, true), script.str());
        // The track starts with the scene, on one of the first frames.
        size_t start = 0;
        while (start < run.wav.frames() && std::fabs(run.wav.samples[2 * start]) < 1e-4f) {
            ++start;
        }
        ASSERT_LT(start, size_t(44100));
        // 10 ms windows lined up on each seam, 150 ms either side of it.
        const size_t window = 441;
        for (const double seam : {length, length + loop}) {
            const size_t at = start + size_t(std::lround(seam * 44100));
            std::vector<double> rms;
            for (size_t k = 0; k < 32; ++k) {
                const size_t from = at - 16 * window + k * window;
                ASSERT_LE(from + window, run.wav.frames());
                double sum = 0;
                for (size_t i = 2 * from; i < 2 * (from + window); ++i) {
                    sum += double(run.wav.samples[i]) * run.wav.samples[i];
                }
                rms.push_back(db(std::sqrt(sum / double(2 * window))));
            }
            EXPECT_GT(*std::min_element(rms.begin(), rms.end()), -50.0) << "silence at " << seam;
            for (size_t k = 1; k + 1 < rms.size(); ++k) {
                EXPECT_GT(rms[k], std::min(rms[k - 1], rms[k + 1]) - 6.0)
                    << "a dropout " << (double(k) - 16) * 10 << " ms from the seam at " << seam;
            }
        }
    }
}

}  // namespace
