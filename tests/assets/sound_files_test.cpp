// The committed sounds, decoded as the game decodes them: clean enough to mix. No DC offset,
// peaks at most -1 dBFS, every effect fading in and out over its first and last 5 ms and
// silent before its end (no tail cut while sounding), every loop meeting itself at its seam,
// the five levels of each turret equally loud, and the refused-action thud well under the shots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/SoundDecoder.h"

namespace {

const std::string kAssets = std::string(OW_SOURCE_DIR) + "/assets/";

std::shared_ptr<const eng::Sound> load(const std::string& path) {
    std::ifstream in(kAssets + path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    return eng::SoundDecoder::decode(bytes);
}

struct Entry {
    std::string path;
    bool loop;
};

std::vector<Entry> soundsOfTheManifest() {
    std::ifstream in(kAssets + "manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::vector<Entry> out;
    for (const auto& s : manifest["sounds"]) {
        out.push_back({s["path"].get<std::string>(), s["loop"].get<bool>()});
    }
    return out;
}

double db(double ratio) {
    return 20.0 * std::log10(std::max(ratio, 1e-9));
}

// Mono: the generator writes one channel.
double rms(const eng::Sound& s, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < from + count && i < s.frames(); ++i, ++n) {
        sum += double(s.at(i, 0)) * s.at(i, 0);
    }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

double peakOf(const eng::Sound& s, size_t from, size_t count) {
    double peak = 0;
    for (size_t i = from; i < from + count && i < s.frames(); ++i) {
        peak = std::max(peak, double(std::fabs(s.at(i, 0))));
    }
    return peak;
}

// How loud a short effect is heard: the RMS of its loudest 100 ms.
double loudness(const eng::Sound& s) {
    const size_t window = size_t(s.rate) / 10;
    double best = rms(s, 0, window);
    for (size_t at = 0; at + window <= s.frames(); at += window / 8) {
        best = std::max(best, rms(s, at, window));
    }
    return best;
}

size_t ms(const eng::Sound& s, double milliseconds) {
    return size_t(double(s.rate) * milliseconds / 1000.0);
}

TEST(SoundFiles, EveryFileIsCleanAtItsEndsAndHasHeadroom) {
    const auto entries = soundsOfTheManifest();
    ASSERT_EQ(entries.size(), 30u);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.path);
        const auto sound = load(e.path);
        ASSERT_TRUE(sound);
        ASSERT_EQ(sound->channels, 1);
        const eng::Sound& s = *sound;
        double sum = 0;
        for (float v : s.samples) {
            sum += v;
        }
        const double dc = sum / double(s.samples.size());
        const double peak = peakOf(s, 0, s.frames());
        EXPECT_LT(std::fabs(dc), 0.005);
        EXPECT_LE(db(peak), -1.0);
        EXPECT_GT(db(peak), -20.0) << "nearly silent";
        std::printf("%-26s DC %+.5f  peak %6.2f dBFS  loudness %6.2f dB", e.path.c_str(), dc,
                    db(peak), db(loudness(s)));
        if (e.loop) {
            // What plays either side of the seam: the loop's last 50 ms, then its first.
            const size_t window = ms(s, 50);
            const double before = rms(s, s.frames() - window, window);
            const double after = rms(s, s.loopStart, window);
            EXPECT_NEAR(db(before), db(after), 1.0);
            // The step across the seam is no larger than the music's own steps nearly everywhere.
            std::vector<float> steps;
            for (size_t i = 1; i < s.frames(); ++i) {
                steps.push_back(std::fabs(s.at(i, 0) - s.at(i - 1, 0)));
            }
            const size_t rank = steps.size() * 999 / 1000;
            std::nth_element(steps.begin(), steps.begin() + long(rank), steps.end());
            const float seam = std::fabs(s.at(s.loopStart, 0) - s.at(s.frames() - 1, 0));
            EXPECT_LE(seam, steps[rank]);
            // A loop of 60 s or more, after an intro of at most a quarter of the file.
            EXPECT_GE(double(s.frames() - s.loopStart) / s.rate, 60.0);
            EXPECT_LE(s.loopStart, s.frames() / 4);
            std::printf("  seam %+.2f dB (last 50 ms %.3f, first %.3f), loops from %.2f s\n",
                        db(before) - db(after), before, after, double(s.loopStart) / s.rate);
        } else {
            // A fade: the first and last half millisecond are at least 20 dB under the peak (the
            // encoder leaves a little noise there, never a step). A sound that starts or stops
            // at full level is within a few dB of its peak there.
            const size_t edge = std::max<size_t>(1, ms(s, 0.5));
            EXPECT_LT(db(rms(s, 0, edge) / peak), -20.0) << "no fade in";
            EXPECT_LT(db(rms(s, s.frames() - edge, edge) / peak), -20.0) << "no fade out";
            // Decayed before the end: the last 20 ms are at least 30 dB under the peak.
            const double tail = rms(s, s.frames() - ms(s, 20), ms(s, 20));
            EXPECT_LT(db(tail / peak), -30.0) << "cut while still sounding";
            std::printf("  tail %6.1f dB under the peak\n", -db(tail / peak));
        }
    }
}

TEST(SoundFiles, ATurretsFiveLevelsAreEquallyLoudAndTheRefusalIsSofter) {
    const std::vector<std::pair<std::string, std::string>> families = {{"sound/laser_", "_1.ogg"},
                                                                       {"sound/laser_", "_2.ogg"},
                                                                       {"sound/plasma_", ".ogg"},
                                                                       {"sound/rocket_", ".ogg"}};
    double quietestShot = 1e9;
    for (const auto& [prefix, suffix] : families) {
        std::vector<double> levels;
        for (int level = 1; level <= 5; ++level) {
            const std::string path = prefix + std::to_string(level) + suffix;
            const auto s = load(path);
            ASSERT_TRUE(s) << path;
            levels.push_back(db(loudness(*s)));
        }
        const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
        EXPECT_LE(*high - *low, 1.0) << prefix << "1-5" << suffix;
        quietestShot = std::min(quietestShot, *low);
    }
    const auto refusal = load("sound/bad_action.ogg");
    ASSERT_TRUE(refusal);
    EXPECT_LE(db(loudness(*refusal)), quietestShot - 6.0);
}

TEST(SoundFiles, OnlyTheLevelMusicHasAnIntro) {
    // The menu loop starts within its first bar (3.2 s at 75 beats a minute), where its notes
    // sound steadily; the level music plays its 16 s intro once.
    const auto menu = load("sound/music_menu.ogg");
    ASSERT_TRUE(menu);
    EXPECT_LT(double(menu->loopStart) / menu->rate, 3.2);
    const auto level = load("sound/music_level.ogg");
    ASSERT_TRUE(level);
    EXPECT_GT(double(level->loopStart) / level->rate, 8.0);
}

}  // namespace
