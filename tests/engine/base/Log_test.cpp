// The debug log: one line per call whatever the caller's newline habit, and capture for tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"

namespace {

// Follows formatted messages from the log call into a capture, then checks that sinks can be
// stacked. A capture takes over the sink while it is in scope and hands it back at the end, so
// order of construction and destruction decides who receives a line.
TEST(Log, EachCallIsOneLineWithOrWithoutATrailingNewline) {
    eng::ScopedLogCapture capture;
    eng::log("set soundEnabled %d\n", 1);
    eng::log("set musicEnabled %d", 0);
    eng::log("%s", "");
    eng::log("two\nparts\n\n");
    // Makes a message far longer than a typical fixed buffer; the " end" behind it shows that the
    // tail is not cut off.
    const std::string longText(5000, 'x');
    eng::log("long %s end", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 5u);
    EXPECT_EQ(capture.lines()[0], "set soundEnabled 1");
    EXPECT_EQ(capture.lines()[1], "set musicEnabled 0");
    EXPECT_EQ(capture.lines()[2], "");
    EXPECT_EQ(capture.lines()[3], "two\nparts\n") << "only the one line end is taken off";
    EXPECT_EQ(capture.lines()[4], "long " + longText + " end");
    EXPECT_TRUE(capture.contains("musicEnabled"));
    EXPECT_FALSE(capture.contains("volume"));
    EXPECT_EQ(capture.count("Enabled"), 2u);
    EXPECT_EQ(capture.count("x"), 1u) << "lines, not occurrences";
}

TEST(Log, CapturesNestAndPutThePreviousSinkBack) {
    std::vector<std::string> outer;
    eng::LogSink previous =
        eng::setLogSink([&](const std::string& line) { outer.push_back(line); });
    {
        eng::ScopedLogCapture inner;
        eng::log("inner");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    eng::log("outer");
    // Restored before the test returns, because the installed lambda refers to the local vector.
    eng::setLogSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"outer"});
}

}  // namespace
