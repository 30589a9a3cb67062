// The window's remembered size and fullscreen: read back as written, and a file that is
// missing, malformed, too small or no regular file gives nothing (a bad one is logged), never a
// crash.
#include "entry/desktop/DesktopWindowSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/Log.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using platform_test::TempDir;

namespace {

// The temporary stream is flushed and closed at the end of this statement, so a read that follows
// sees the whole text. Truncating drops what an earlier, longer case left in the same file.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

TEST(DesktopWindowSettings, WhatIsWrittenIsReadBackAndReplacesTheOldFile) {
    TempDir dir;
    const std::string path = DesktopWindowSettings::defaultPath(dir.str());
    EXPECT_EQ(std::filesystem::path(path).filename(), "window.json");
    // The second pass writes over the file of the first. The two settings differ in every field,
    // so a value left from the old file would fail the comparison. 480 x 320 is also the smallest
    // size that reads back, since 479 and 319 are refused below.
    for (const DesktopWindowSettings settings :
         {DesktopWindowSettings{1700, 1000, false}, DesktopWindowSettings{480, 320, true}}) {
        ASSERT_TRUE(settings.write(path));
        EXPECT_EQ(DesktopWindowSettings::read(path), settings);
    }
    // A successful write leaves only the settings file, with no temporary beside it.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(DesktopWindowSettings, AMissingFileGivesNothingWithoutALogLine) {
    TempDir dir;
    // The capture has to exist before the read, or a line logged by it would be missed.
    eng::ScopedLogCapture log;
    EXPECT_EQ(DesktopWindowSettings::read(dir.path("window.json")), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

TEST(DesktopWindowSettings, ABadFileIsIgnoredWithALogLine) {
    // Each later row spoils one thing in an otherwise usable file. 479 and 319 are one below the
    // smallest width and height, and 1000001 is one above the largest width still accepted.
    // 99999999999 doesn't fit a 32-bit int, so it must be refused, not wrapped into some plausible
    // size.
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
        {"beyond any screen", R"({"width": 1000001, "height": 1000, "fullscreen": false})"},
        {"beyond an int", R"({"width": 99999999999, "height": 1000, "fullscreen": false})"},
    };
    TempDir dir;
    const std::string path = dir.path("window.json");
    for (const auto& c : cases) {
        writeText(path, c.text);
        // A fresh capture for each case keeps a line logged for an earlier file from satisfying
        // this one.
        eng::ScopedLogCapture log;
        EXPECT_EQ(DesktopWindowSettings::read(path), std::nullopt) << c.what;
        EXPECT_TRUE(log.contains("window settings")) << c.what;
    }
}

TEST(DesktopWindowSettings, SizesLargerThanAnyScreenAreBroughtDownWhenRead) {
    // A 16384 x 16384 window would be drawn at that size every frame.
    const struct {
        const char* text;
        // Width and height are limited separately: 1000000 x 700 reads as 7680 x 700, with the
        // height untouched. The first row also shows that an unknown key does no harm.
        DesktopWindowSettings read;
    } cases[] = {
        {R"({"width": 480, "height": 320, "fullscreen": true, "other": 1})", {480, 320, true}},
        {R"({"width": 7680, "height": 4320, "fullscreen": false})", {7680, 4320, false}},
        {R"({"width": 16384, "height": 16384, "fullscreen": false})", {7680, 4320, false}},
        {R"({"width": 1000000, "height": 700, "fullscreen": true})", {7680, 700, true}},
    };
    TempDir dir;
    const std::string path = dir.path("window.json");
    for (const auto& c : cases) {
        writeText(path, c.text);
        EXPECT_EQ(DesktopWindowSettings::read(path), c.read) << c.text;
    }
    // Fitting doesn't keep the proportions: 3000 x 2000 in 1920 x 1080 becomes exactly 1920 x
    // 1080, where a scaled fit would give 1620 x 1080. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ((DesktopWindowSettings{3000, 2000, false}.fittedTo(1920, 1080)),
              (DesktopWindowSettings{1920, 1080, false}));
}

// What is at the file's name is no settings file: read nothing, never block or throw.
TEST(DesktopWindowSettings, AnythingButASmallRegularFileIsIgnoredWithALogLine) {
    const struct {
        const char* what;
        // Puts the odd object at the given path. Opening a FIFO for reading normally blocks until
        // a writer comes, and /dev/zero never ends, so a plain open and read to the end would hang
        // on either.
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a link to a device",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"larger than a settings file can be",
         [](const std::string& p) {
             // Valid settings followed by 2 MiB of spaces. JSON permits trailing whitespace, so
             // the size alone is the reason to refuse this file.
             writeText(p, R"({"width": 1700, "height": 1000, "fullscreen": false})" +
                              std::string(2 << 20, ' '));
         }},
    };
    for (const auto& c : cases) {
        // Each case needs an empty folder, because a directory, FIFO or link can't be created
        // where the previous object still stands.
        TempDir dir;
        const std::string path = dir.path("window.json");
        c.make(path);
        eng::ScopedLogCapture log;
        EXPECT_EQ(DesktopWindowSettings::read(path), std::nullopt) << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
    }
}

// Opening the temporary name in the ordinary way would follow the link and overwrite its target.
// The write must still succeed, leave the target's text alone and put readable settings at the
// real name.
TEST(DesktopWindowSettings, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
    TempDir dir;
    writeText(dir.path("victim"), "precious");
    std::filesystem::create_symlink(dir.path("victim"), dir.path("window.json.tmp"));
    ASSERT_TRUE((DesktopWindowSettings{1280, 720, false}.write(dir.path("window.json"))));
    EXPECT_EQ(platform_test::readFile(dir.path("victim")), "precious");
    EXPECT_EQ(DesktopWindowSettings::read(dir.path("window.json")),
              (DesktopWindowSettings{1280, 720, false}));
}

TEST(DesktopWindowSettings, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    TempDir dir;
    eng::ScopedLogCapture log;
    // The folder "none" was never created, so the write has nowhere to go; it must return false
    // and log the failure.
    EXPECT_FALSE((DesktopWindowSettings{1280, 720, false}.write(dir.path("none/window.json"))));
    EXPECT_TRUE(log.contains("cannot write"));
}

}  // namespace
