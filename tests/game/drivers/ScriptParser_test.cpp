/*
 * Feeds single script lines to ScriptParser and compares the outcome with one of three: a command,
 * nothing to do, or an error. A good line is ok and holds a command, a blank or comment line is ok
 * and holds none, and a bad line is not ok and explains itself. Each line is parsed on its own, so
 * the order of the cases has no effect.
 */
#include "game/drivers/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParser, GoodLines) {
    // Seconds become frames at 60 a second, rounded to the nearest: 0.01 s is 0.6 of a frame and
    // gives 1, while 1.1 s gives 66. Press text starts after one separating space and keeps its
    // other spaces and any #, unlike a frames line, where # starts a comment. In it a backslash
    // and n become a newline, and a doubled backslash becomes one, so the n after it stays a
    // letter.
    const std::pair<const char*, ScriptCommand> cases[] = {
        {"frames 2", ScriptCommand::counted(Kind::Frames, 2)},
        {"frames 0", ScriptCommand::counted(Kind::Frames, 0)},
        {"  frames\t5  ", ScriptCommand::counted(Kind::Frames, 5)},
        {"frames 3 # settle", ScriptCommand::counted(Kind::Frames, 3)},
        {"frames 4\r", ScriptCommand::counted(Kind::Frames, 4)},
        {"seconds 1", ScriptCommand::counted(Kind::Frames, 60)},
        {"seconds 0.5", ScriptCommand::counted(Kind::Frames, 30)},
        {"seconds 1.1", ScriptCommand::counted(Kind::Frames, 66)},
        {"seconds 0.01", ScriptCommand::counted(Kind::Frames, 1)},
        {"seconds 0", ScriptCommand::counted(Kind::Frames, 0)},
        {"tap 640 360", ScriptCommand::at(Kind::Tap, {640, 360})},
        {"tap 10.5 -3", ScriptCommand::at(Kind::Tap, {10.5f, -3})},
        {"down 1 2", ScriptCommand::at(Kind::Down, {1, 2})},
        {"move 3 4", ScriptCommand::at(Kind::Move, {3, 4})},
        {"up 5 6", ScriptCommand::at(Kind::Up, {5, 6})},
        {"press Play", ScriptCommand::withText(Kind::Press, "Play")},
        {"press Play # not a comment",
         ScriptCommand::withText(Kind::Press, "Play # not a comment")},
        {"press   MORE   \\n  GAMES   ",
         ScriptCommand::withText(Kind::Press, "  MORE   \n  GAMES   ")},
        {"press a\\\\n", ScriptCommand::withText(Kind::Press, "a\\n")},
        {"dialog 0", ScriptCommand::counted(Kind::Dialog, 0)},
        {"dialog 2", ScriptCommand::counted(Kind::Dialog, 2)},
        {"reward video 11 1", ScriptCommand::reward(Kind::RewardVideo, 11, 1)},
        {"reward offerwall 8 12.75", ScriptCommand::reward(Kind::RewardOfferWall, 8, 12.75)},
        {"background", ScriptCommand::bare(Kind::Background)},
        {"foreground", ScriptCommand::bare(Kind::Foreground)},
        {"dump", ScriptCommand::bare(Kind::Dump)},
        {"screenshot /tmp/a b.png", ScriptCommand::withText(Kind::Screenshot, "/tmp/a b.png")},
        {"quit", ScriptCommand::bare(Kind::Quit)},
    };
    for (const auto& [text, expected] : cases) {
        const auto line = ScriptParser::parse(text);
        ASSERT_TRUE(line.ok()) << text << ": " << line.error;
        // Being ok is not enough, since a comment line is ok as well; this has to hold before the
        // command is dereferenced below.
        ASSERT_TRUE(line.command) << text;
        EXPECT_EQ(*line.command, expected) << text;
    }
}

// A carriage return counts as blank, so scripts with Windows line ends have no stray errors on
// their empty lines.
TEST(ScriptParser, BlankLinesAndCommentsAreNotCommands) {
    for (const char* text : {"", "   ", "\t\r", "# a comment", "   # indented comment"}) {
        const auto line = ScriptParser::parse(text);
        EXPECT_TRUE(line.ok()) << text;
        EXPECT_FALSE(line.command) << text;
    }
}

// Names are case-sensitive, and words left over after a command are errors, not ignored. Counts
// are plain digits, so even "+2" is refused. A dialog answer goes up to 2, and a video reward
// takes a whole amount, while the offerwall one above accepts 12.75. The 16666667 seconds would be
// 1,000,000,020 frames.
TEST(ScriptParser, BadLines) {
    for (const char* text : {
             "frame 2",
             "Frames 2",
             "frames",
             "frames 2x",
             "frames -1",
             "frames 1.5",
             "frames 2 3",
             "frames +2",
             "seconds -1",
             "seconds abc",
             "seconds nan",
             "seconds inf",
             "seconds 16666667",  // a frame count past the soak-run guard
             // Too many frames for a 64-bit count: once converted without a range check.
             "seconds 555555555555555555555555555555555555555555555555555555555555555540",
             "tap 10",
             "tap 1 2 3",
             "tap x 2",
             "up",
             "press",
             "press   ",
             "dialog 3",
             "dialog -1",
             "dialog",
             "reward video 11",
             "reward video a 1",
             "reward coins 1 2",
             "reward video 1 2.5",
             "reward",
             "dump now",
             "quit 1",
             "screenshot",
             "background x",
             "frames 99999999999",
         }) {
        const auto line = ScriptParser::parse(text);
        EXPECT_FALSE(line.ok()) << "accepted: " << text;
        // A refused line has to say why, so an error without text fails here.
        EXPECT_FALSE(line.error.empty());
    }
}

}  // namespace
