/*
 * Checks how file names become full paths, how files are read, and how a full path is turned back
 * into a relative name. The fixture lays out two search directories, first and second, inside a
 * temporary directory, plus a file that sits outside both of them. Tests query the shared
 * FileUtils instance, some adding files or changing search paths halfway to see whether later
 * lookups notice.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformTestSupport.h"

using eng::FileUtils;
using platform_test::SearchPathGuard;
using platform_test::TempDir;
using platform_test::writeFile;

namespace {

// both.txt exists in the two directories with different contents, so either the path or the text
// shows which directory won. The guard takes its paths from dir, so dir must stay declared before
// m_guard.
class FileUtilsTest : public ::testing::Test {
protected:
    FileUtilsTest() : m_guard({dir.path("first"), dir.path("second")}) {
        writeFile(dir.path("first/both.txt"), "from first");
        writeFile(dir.path("second/both.txt"), "from second");
        writeFile(dir.path("second/sub/only.txt"), "only in second");
        writeFile(dir.path("secret.txt"), "outside");
        std::filesystem::create_directories(dir.path("first/folder"));
    }

    FileUtils& files = FileUtils::instance();
    TempDir dir;

private:
    SearchPathGuard m_guard;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInTheOrderTheyWereAdded) {
    EXPECT_EQ(files.fullPathForFilename("both.txt"), dir.path("first/both.txt"));
    EXPECT_EQ(files.fullPathForFilename("sub/only.txt"), dir.path("second/sub/only.txt"));

    // A path added last has the lowest priority: third/both.txt exists by the next lookup, yet
    // first/both.txt is still the answer.
    files.addSearchPath(dir.path("third"));
    writeFile(dir.path("third/both.txt"), "from third");
    EXPECT_EQ(files.searchPaths().back(), dir.path("third"));
    EXPECT_EQ(files.fullPathForFilename("both.txt"), dir.path("first/both.txt"));
}

TEST_F(FileUtilsTest, ANameFoundOnceFollowsNewSearchPathsAndAMissingOneIsLookedForAgain) {
    EXPECT_EQ(files.fullPathForFilename("both.txt"), dir.path("first/both.txt"));
    // The name has already been resolved once, so an answer remembered from the old paths would
    // still point into first.
    files.setSearchPaths({dir.path("second")});
    EXPECT_EQ(files.fullPathForFilename("both.txt"), dir.path("second/both.txt"));

    // The failed lookup must not be remembered either, or the file written next would stay
    // invisible.
    EXPECT_EQ(files.fullPathForFilename("late.txt"), "");
    writeFile(dir.path("second/late.txt"), "arrives later");
    EXPECT_EQ(files.fullPathForFilename("late.txt"), dir.path("second/late.txt"));
}

TEST_F(FileUtilsTest, NamesThatAreNotFilesUnderASearchPathResolveToNothing) {
    const char* names[] = {
        "missing.txt",
        "",
        "folder",         // a directory is not a file
        "../secret.txt",  // climbs out of the search path
        "sub/../../secret.txt",
        "sub/../sub/only.txt",  // harmless, but ".." is refused outright
    };
    // The three calls have to agree on each name: an empty path, no existence, and no data, rather
    // than an empty buffer.
    for (const char* name : names) {
        EXPECT_EQ(files.fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files.isFileExist(name)) << name;
        EXPECT_FALSE(files.readFile(name).has_value()) << name;
    }
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyAre) {
    EXPECT_EQ(files.fullPathForFilename(dir.path("secret.txt")), dir.path("secret.txt"));
    // An absolute path skips the search but must still name an existing file, otherwise the result
    // is empty.
    EXPECT_EQ(files.fullPathForFilename(dir.path("nothing.txt")), "");
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingBinaryBytes) {
    // The explicit length of 5 keeps the bytes after the embedded NUL; without it the string would
    // end after "a".
    const std::string bytes("a\0b\xff\n", 5);
    writeFile(dir.path("first/bin.dat"), bytes);
    const auto data = files.readFile("bin.dat");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);
    EXPECT_EQ(files.readText("both.txt"), "from first");
    writeFile(dir.path("first/empty.txt"), "");
    EXPECT_EQ(files.readText("empty.txt"), "");
}

TEST_F(FileUtilsTest, RelativeNameUndoesResolution) {
    EXPECT_EQ(files.relativeName(files.fullPathForFilename("sub/only.txt")), "sub/only.txt");
    // A path under none of the search paths comes back unchanged.
    EXPECT_EQ(files.relativeName("/elsewhere/x.ogg"), "/elsewhere/x.ogg");
}

}  // namespace
