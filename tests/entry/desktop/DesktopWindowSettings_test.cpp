// The window's remembered size and fullscreen: read back as written, and a file that is
// missing, malformed or out of range gives nothing (a bad one is logged), never a crash.
#include "entry/desktop/DesktopWindowSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using platform_test::TempDir;

namespace {

// Truncating drops the previous case's text, and the temporary stream closes at the end of the
// statement, so the whole text is in the file before it is read.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

TEST(DesktopWindowSettings, WhatIsWrittenIsReadBackAndReplacesTheOldFile) {
    TempDir dir;
    const std::string path = DesktopWindowSettings::defaultPath(dir.str());
    EXPECT_EQ(std::filesystem::path(path).filename(), "window.json");
    // Both settings go to one path, so the second write has to replace an existing file. They
    // differ in every field, and the second is also the smallest size accepted, 480x320.
    for (const DesktopWindowSettings settings :
         {DesktopWindowSettings{1700, 1000, false}, DesktopWindowSettings{480, 320, true}}) {
        ASSERT_TRUE(settings.write(path));
        EXPECT_EQ(DesktopWindowSettings::read(path), settings);
    }
    // No temporary sibling may stay beside the file after a write.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(DesktopWindowSettings, AMissingFileGivesNothingWithoutALogLine) {
    TempDir dir;
    eng::ScopedLogCapture log;
    EXPECT_EQ(DesktopWindowSettings::read(dir.path("window.json")), std::nullopt);
    // A missing file is an ordinary state, as before the first save, so it must be silent, unlike
    // the bad files below.
    EXPECT_TRUE(log.lines().empty());
}

TEST(DesktopWindowSettings, ABadFileIsIgnoredWithALogLine) {
    // Apart from the first two rows, which are not complete JSON, each text parses and has one
    // thing wrong, so a failure points at a single rule. The limits are probed one step outside:
    // 479 is just under the least width of 480, 319 just under the least height of 320, and 16385
    // just over the greatest width of 16384.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"cut short", R"({"width": 1700, "height": 10)"},
        {"not an object", "[1700, 1000, false]"},
        {"width missing", R"({"height": 1000, "fullscreen": false})"},
        {"fullscreen missing", R"({"width": 1700, "height": 1000})"},
        {"width a string", R"({"width": "1700", "height": 1000, "fullscreen": false})"},
        {"width fractional", R"({"width": 1700.5, "height": 1000, "fullscreen": false})"},
        {"fullscreen a number", R"({"width": 1700, "height": 1000, "fullscreen": 1})"},
        {"too narrow", R"({"width": 479, "height": 1000, "fullscreen": false})"},
        {"too low", R"({"width": 1700, "height": 319, "fullscreen": false})"},
        {"negative", R"({"width": -1700, "height": 1000, "fullscreen": false})"},
        {"too wide", R"({"width": 16385, "height": 1000, "fullscreen": false})"},
        {"beyond an int", R"({"width": 99999999999, "height": 1000, "fullscreen": false})"},
    };
    TempDir dir;
    const std::string path = dir.path("window.json");
    for (const auto& c : cases) {
        writeText(path, c.text);
        // A new capture for each case keeps a line logged for an earlier file from satisfying this
        // one's check.
        eng::ScopedLogCapture log;
        EXPECT_EQ(DesktopWindowSettings::read(path), std::nullopt) << c.what;
        EXPECT_TRUE(log.contains("window settings")) << c.what;
    }
}

TEST(DesktopWindowSettings, TheSmallestAndLargestSizesAreKept) {
    TempDir dir;
    const std::string path = dir.path("window.json");
    // The width sits on its upper limit and the height on its lower one, so both bounds are
    // inclusive. The extra key must be ignored rather than make the file bad.
    writeText(path, R"({"width": 16384, "height": 320, "fullscreen": true, "other": 1})");
    EXPECT_EQ(DesktopWindowSettings::read(path), (DesktopWindowSettings{16384, 320, true}));
}

TEST(DesktopWindowSettings, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    TempDir dir;
    eng::ScopedLogCapture log;
    // The folder "none" does not exist in the new temporary directory, so the file cannot be
    // opened. The failure has to come back as false with a log line.
    EXPECT_FALSE((DesktopWindowSettings{1280, 720, false}.write(dir.path("none/window.json"))));
    EXPECT_TRUE(log.contains("cannot write"));
}

}  // namespace
