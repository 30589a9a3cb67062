/*
 * Writes a level's recording with the real ReplayRecorder, puts a summary line in front and reads
 * the text back through ResumeFile, so writer and reader are checked against each other. The good
 * text has to return as a summary, a seed, a size and a list of script commands. The refusal test
 * then cuts, swaps or edits pieces of that same text and expects no file and a non-empty error.
 */
#include "game/drivers/ResumeFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/drivers/ReplayRecorder.h"

namespace {

using Kind = ScriptCommand::Kind;
// Well away from zero, so that a frame written without subtracting the origin would show up as a
// wrong count.
constexpr uint64_t kOrigin = 1000;  // the frame the level came on stage

// The fingerprint comes from the running catalogue, since a summary with another one is refused.
// The store holds a number and a boolean so that both types make the round trip.
ResumeFile::Summary summary() {
    ResumeFile::Summary s;
    s.level.kind = StartTarget::Kind::Level;
    s.level.pack = 0;
    s.level.index = 2;
    s.wave = 3;
    s.seconds = 61.5;
    s.catalogue = ResumeFile::catalogueFingerprint();
    s.store = {{"meteors", 1}, {"freeMeteorsGained", true}};
    return s;
}

// A level's recording as the keeper writes it: events at frames counted from kOrigin, closed
// where it stands.
std::string recording(const ResumeFile::Summary& s) {
    // Events and the closing go to separate streams and are joined after the summary line: the
    // file's order is summary, recorded lines, closing.
    std::ostringstream lines;
    ReplayRecorder recorder(lines, 7, s.level, {1280, 720}, kOrigin);
    const eng::Vec2 at{610, 107.5f};
    recorder.onEvent({eng::InputEvent::Kind::TouchBegan, 1, at}, kOrigin + 30);
    recorder.onEvent({eng::InputEvent::Kind::TouchEnded, 1, at}, kOrigin + 30);
    recorder.afterTick(kOrigin + 31);
    recorder.onVideoReward(3, 40, kOrigin + 90);
    recorder.onDialogAnswer(0, kOrigin + 90);
    recorder.afterTick(kOrigin + ReplayRecorder::kCheckEvery);
    std::ostringstream closing;
    recorder.writeClosing(closing, kOrigin + 700);
    return ResumeFile::summaryLine(s) + lines.str() + closing.str();
}

// The frame counts add up to the closing frame, 700: 30, one for the tap itself, 59 to the reward
// at 90, 510 to the check and 100 to the end. The reward, the dialog answer and the checks take no
// frame. The touch that begins and ends on one frame comes back as a single tap.
TEST(ResumeFile, ReadsBackWhatTheKeeperWritesWithFramesCountedFromTheLevel) {
    const ResumeFile::Summary s = summary();
    std::string error;
    const auto file = ResumeFile::read(recording(s), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->summary.level, s.level);
    EXPECT_EQ(file->summary.wave, 3);
    EXPECT_DOUBLE_EQ(file->summary.seconds, 61.5);
    EXPECT_EQ(file->summary.store, s.store);
    EXPECT_EQ(file->seed, 7u);
    EXPECT_EQ(file->size, eng::Size(1280, 720));
    // Stops the test here if the count differs, because the lines below index up to 9.
    ASSERT_EQ(file->commands.size(), 10u);
    EXPECT_EQ(file->commands[0], ScriptCommand::counted(Kind::Frames, 30));
    EXPECT_EQ(file->commands[1], ScriptCommand::at(Kind::Tap, {610, 107.5f}));
    EXPECT_EQ(file->commands[2], ScriptCommand::counted(Kind::Frames, 59));
    EXPECT_EQ(file->commands[3], ScriptCommand::reward(Kind::RewardVideo, 3, 40));
    EXPECT_EQ(file->commands[4], ScriptCommand::counted(Kind::Dialog, 0));
    EXPECT_EQ(file->commands[5], ScriptCommand::counted(Kind::Frames, 510));
    EXPECT_EQ(file->commands[6].kind, Kind::Check);
    EXPECT_EQ(file->commands[7], ScriptCommand::counted(Kind::Frames, 100));
    EXPECT_EQ(file->commands[8].kind, Kind::Check);
    EXPECT_EQ(file->commands[9].kind, Kind::End);
}

TEST(ResumeFile, RefusesWhatCannotBeReplayed) {
    const ResumeFile::Summary s = summary();
    const std::string good = recording(s);
    // The summary is the first line, so what follows the first newline is the recording without
    // it, ready to be put behind another summary.
    const std::string body = good.substr(good.find('\n') + 1);
    ResumeFile::Summary foreign = s;
    foreign.catalogue = "0123456789abcdef";
    ResumeFile::Summary survival = s;
    survival.level.kind = StartTarget::Kind::Survival;
    std::string hostileStore = ResumeFile::summaryLine(s);
    // The 11 characters replaced are exactly "meteors":1 with its quotes; the number turns into a
    // string and the rest of the line stays valid.
    hostileStore.replace(hostileStore.find("\"meteors\":1"), 11, "\"meteors\":\"1\"");
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no summary", body},
        {"cut in the summary", good.substr(0, 40)},
        {"cut before its end", good.substr(0, good.rfind("end"))},
        {"cut before its last check", good.substr(0, good.rfind("check")) + "end\n"},
        {"another catalogue", ResumeFile::summaryLine(foreign) + body},
        {"a header of another level", ResumeFile::summaryLine(survival) + body},
        {"a store value of the wrong type", hostileStore + body},
        {"a line no recorder writes", ResumeFile::summaryLine(s) + "press Play\n" + body},
        {"a line that does not parse", good.substr(0, good.rfind("check")) + "tap x y\n"},
        {"too large", std::string(ResumeFile::kMaxBytes + 1, '#')},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        EXPECT_FALSE(ResumeFile::read(text, error)) << name;
        // A refusal without a reason would fail too, so each path that returns nothing has to fill
        // in the error.
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
