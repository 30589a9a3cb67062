/*
 * Checks the key-value store through its public calls and through the files it leaves in a
 * temporary folder. A typical test plants or flushes a store.json, opens a store on that folder,
 * then compares the values, the captured log and the neighbouring .tmp, .bak and .bad-N files.
 * Values live in memory until flush writes them. Open returns false when it found damage, yet the
 * store stays usable with whatever was kept, restored from the backup or left to defaults. A
 * second store opened on the same folder shows what really reached the disk.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "support/NamedCase.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using eng::KeyValueStore;
using platform_test::exists;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

namespace {

const std::string kGoodStore = "{\n  \"coins\": 12,\n  \"sound\": true\n}\n";

TEST(KeyValueStore, GettersGiveTheDefaultForMissingKeysAndForTheOtherType) {
    KeyValueStore store;
    store.setInteger("gold", 40);
    store.setBool("music", false);

    EXPECT_EQ(store.getInteger("gold", 7), 40);
    EXPECT_EQ(store.getBool("music", true), false);
    EXPECT_EQ(store.getInteger("missing", 7), 7);
    EXPECT_EQ(store.getBool("missing", true), true);
    // A key is never read as the other type: no silent 0/1 <-> bool conversion.
    EXPECT_EQ(store.getBool("gold", false), false);
    // Both defaults are tried: 40 converted to a bool would fail the check above, and a fixed
    // false would fail this one. Below, -3 cannot be mistaken for a false converted to 0.
    EXPECT_EQ(store.getBool("gold", true), true);
    EXPECT_EQ(store.getInteger("music", -3), -3);

    // Setting with the other type replaces the value and its type.
    store.setBool("gold", true);
    // The default 5 differs from the old value 40 and from a true converted to 1, so either of
    // those leaking through would show.
    EXPECT_EQ(store.getInteger("gold", 5), 5);
    EXPECT_TRUE(store.getBool("gold", false));
    EXPECT_TRUE(store.contains("gold"));
    EXPECT_FALSE(store.contains("missing"));
}

TEST(KeyValueStore, WithoutOpenItLivesInMemoryAndFlushWritesNothing) {
    TempDir dir;
    const auto before = std::filesystem::current_path();
    // Moving into the empty folder makes a file written under a relative name visible to the
    // is_empty check.
    std::filesystem::current_path(dir.str());
    KeyValueStore store;
    store.setInteger("a", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::is_empty(dir.str()));
    // The working directory belongs to the whole process, so it is put back before the folder goes
    // out of scope. The checks above are EXPECTs, which do not leave the test, so this runs even
    // after one fails.
    std::filesystem::current_path(before);
}

TEST(KeyValueStore, FlushedValuesComeBackWholeInANewStore) {
    TempDir dir;
    const std::string saveDir = dir.path("nested/save");  // created by flush
    {
        // The inner scope ends this store before the file is read, so the values seen later come
        // from disk.
        KeyValueStore store;
        EXPECT_TRUE(store.open(saveDir));
        store.setInteger("max", INT_MAX);
        store.setInteger("min", INT_MIN);
        store.setInteger("zero", 0);
        store.setBool("on", true);
        store.setBool("off", false);
        store.setInteger("level_1_1", 5);
        ASSERT_TRUE(store.flush());
    }
    const std::string text = readFile(saveDir + "/store.json");
    // With exceptions turned off, a parse failure gives a discarded value, which is not an object,
    // so the assertion below fails and prints the text.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << text;
    // Six keys were set and six top-level members are expected, so integers and bools sit side by
    // side rather than in a group per type.
    EXPECT_EQ(doc.size(), 6u);
    EXPECT_FALSE(exists(saveDir + "/store.json.tmp"));

    KeyValueStore reread;
    EXPECT_TRUE(reread.open(saveDir));
    EXPECT_EQ(reread.getInteger("max"), INT_MAX);
    EXPECT_EQ(reread.getInteger("min"), INT_MIN);
    // Asking contains tells a stored 0 from a dropped key, which a read with a default of 0 could
    // not. For the same reason "off" is read with the default true.
    EXPECT_TRUE(reread.contains("zero"));
    EXPECT_TRUE(reread.getBool("on"));
    EXPECT_FALSE(reread.getBool("off", true));
    EXPECT_EQ(reread.getInteger("level_1_1"), 5);
}

TEST(KeyValueStore, OpenReplacesWhatWasInMemory) {
    TempDir dir;
    KeyValueStore store;
    store.setInteger("stale", 1);
    EXPECT_TRUE(store.open(dir.str()));  // no file yet: a first run
    EXPECT_FALSE(store.contains("stale"));
}

TEST(KeyValueStore, ALeftoverTemporaryFileFromACrashIsIgnoredAndReplaced) {
    TempDir dir;
    writeFile(dir.path("store.json"), kGoodStore);
    // The two files disagree on purpose: 12 shows that store.json was read, 99 would show that the
    // unfinished file was.
    writeFile(dir.path("store.json.tmp"), "{\"coins\": 99, \"half-writ");

    KeyValueStore store;
    EXPECT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("coins"), 12);
    store.setInteger("coins", 13);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(exists(dir.path("store.json.tmp")));
    KeyValueStore reread;
    reread.open(dir.str());
    EXPECT_EQ(reread.getInteger("coins"), 13);
}

TEST(KeyValueStore, AFailedWriteReportsFalseAndLeavesTheOldStoreWhole) {
    TempDir dir;
    writeFile(dir.path("store.json"), kGoodStore);
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.str()));
    store.setInteger("coins", 500);

    // The temporary file's name is taken by a directory, so it cannot be created (this holds
    // even for root, unlike a read-only directory).
    std::filesystem::create_directory(dir.path("store.json.tmp"));
    // Capture starts after open, so the message found below comes from the flush.
    eng::ScopedLogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(logs.contains("flush failed"));
    EXPECT_EQ(readFile(dir.path("store.json")), kGoodStore);

    // Once the obstacle is gone the same store flushes.
    std::filesystem::remove(dir.path("store.json.tmp"));
    // Nothing is set between the two flushes, so a failed flush must not count its values as
    // saved. Otherwise this call could skip the write and 500 would never reach the disk.
    EXPECT_TRUE(store.flush());
    KeyValueStore reread;
    reread.open(dir.str());
    EXPECT_EQ(reread.getInteger("coins"), 500);
}

TEST(KeyValueStore, ASaveDirectoryThatCannotBeMadeFailsTheFlush) {
    TempDir dir;
    writeFile(dir.path("file"), "x");
    KeyValueStore store;
    // No folder can be made under a regular file, whatever the permissions. The result of open is
    // left unchecked, because this test is about flush.
    store.open(dir.path("file/save"));  // below a regular file
    store.setBool("b", true);
    eng::ScopedLogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(logs.lines().empty());
    EXPECT_TRUE(store.getBool("b"));  // memory is untouched
}

struct BadStoreCase : testing_support::NamedCase {
    std::string bytes;
};

class KeyValueStoreBadFile : public ::testing::TestWithParam<BadStoreCase> {};

TEST_P(KeyValueStoreBadFile, IsSetAsideWholeAndTheStoreStartsFromDefaults) {
    TempDir dir;
    const std::string& bytes = GetParam().bytes;
    writeFile(dir.path("store.json"), bytes);

    eng::ScopedLogCapture logs;
    KeyValueStore store;
    // There is no backup in this folder, so an unreadable store leaves nothing to restore and the
    // size is 0.
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.getInteger("coins", 3), 3);
    EXPECT_TRUE(logs.contains("store.json.bad-1"));
    EXPECT_TRUE(logs.contains("defaults"));

    // The damaged file is moved, not copied: its old name is free and its bytes are unchanged
    // under the new one.
    EXPECT_FALSE(exists(dir.path("store.json")));
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), bytes);

    // The recovered store works and flushes a readable file; the bad copy stays.
    store.setInteger("coins", 4);
    ASSERT_TRUE(store.flush());
    KeyValueStore reread;
    EXPECT_TRUE(reread.open(dir.str()));
    EXPECT_EQ(reread.getInteger("coins"), 4);
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), bytes);
}

// Test names come from the printed case, and GoogleTest accepts just unique names of ASCII
// letters, digits and underscores. BinaryGarbage passes its length, 6, because its first byte is
// zero and would otherwise end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreBadFile,
    ::testing::Values(BadStoreCase{"Empty", ""}, BadStoreCase{"Truncated", "{\"coins\": 12, \"so"},
                      BadStoreCase{"NotJson", "coins=12\n"},
                      BadStoreCase{"TrailingGarbage", "{\"coins\": 12} {}"},
                      BadStoreCase{"Array", "[1, 2, 3]"}, BadStoreCase{"Number", "42"},
                      BadStoreCase{"Null", "null"},
                      BadStoreCase{"BinaryGarbage", std::string("\x00\xff\x7f{\x01\"", 6)}),
    ::testing::PrintToStringParamName());

// A readable object whose values are partly unusable: "good" and "flag" are sound, "bad" is not.
struct PartlyBadCase : testing_support::NamedCase {
    // Raw JSON text pasted after "bad": in the file, so a string case must bring its own quotes.
    std::string badValue;
};

class KeyValueStorePartlyBadFile : public ::testing::TestWithParam<PartlyBadCase> {};

TEST_P(KeyValueStorePartlyBadFile, KeepsTheSoundValuesAndSetsTheFileAside) {
    TempDir dir;
    const std::string bytes =
        "{\"good\": 12, \"bad\": " + GetParam().badValue + ", \"flag\": true}";
    writeFile(dir.path("store.json"), bytes);
    // The backup disagrees with the store on "good" and holds a sound "bad", so a value taken from
    // it would show up as 1 or 5.
    writeFile(dir.path("store.json.bak"), "{\"good\": 1, \"bad\": 5}");

    eng::ScopedLogCapture logs;
    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("good"), 12);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_FALSE(store.contains("bad"));  // a default, not the backup's older value
    EXPECT_EQ(store.getInteger("bad", 7), 7);
    EXPECT_TRUE(logs.contains("bad read as defaults"));
    EXPECT_TRUE(logs.contains("store.json.bad-1"));
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), bytes);

    // The sound values are on disk already, before any flush of the game's own.
    KeyValueStore reread;
    // True here means the rewritten file no longer holds the bad value: a second start finds no
    // damage, and the two sound keys are the whole store.
    EXPECT_TRUE(reread.open(dir.str()));
    EXPECT_EQ(reread.getInteger("good"), 12);
    EXPECT_TRUE(reread.getBool("flag"));
    EXPECT_EQ(reread.size(), 2u);
    EXPECT_EQ(readFile(dir.path("store.json.bak")), "{\"good\": 1, \"bad\": 5}");
}

// The integer cases sit one past each end of a 32-bit int: INT_MAX is 2147483647 and INT_MIN is
// -2147483648. HugeString is 524288 letters long, so kMaxBytes has to stay above that, or the file
// would be refused as a whole and "good" would be lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStorePartlyBadFile,
    ::testing::Values(PartlyBadCase{"String", "\"12\""}, PartlyBadCase{"Float", "1.5"},
                      PartlyBadCase{"Null", "null"}, PartlyBadCase{"Object", "{\"a\": 1}"},
                      PartlyBadCase{"Array", "[1]"}, PartlyBadCase{"AboveIntMax", "2147483648"},
                      PartlyBadCase{"BelowIntMin", "-2147483649"},
                      PartlyBadCase{"BeyondUint64", "123456789012345678901234567890"},
                      PartlyBadCase{"HugeString",
                                    std::string("\"").append(1 << 19, 'x').append("\"")}),
    ::testing::PrintToStringParamName());

// Copies shift up by one to make room: "second" goes from 1 to 2, "first" from 2 to 3, and the new
// "third" takes 1. A higher number therefore means an older copy.
TEST(KeyValueStore, EarlierBadCopiesAreNeverOverwrittenTheNewestIsTheFirst) {
    TempDir dir;
    writeFile(dir.path("store.json.bad-1"), "second");
    writeFile(dir.path("store.json.bad-2"), "first");
    writeFile(dir.path("store.json"), "third");

    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), "third");
    EXPECT_EQ(readFile(dir.path("store.json.bad-2")), "second");
    EXPECT_EQ(readFile(dir.path("store.json.bad-3")), "first");
}

TEST(KeyValueStore, BadCopiesStopAtTenAndSavingGoesOn) {
    TempDir dir;
    // A pile left by a version that kept every copy.
    for (int n = 1; n <= 300; ++n) {
        writeFile(dir.path("store.json.bad-" + std::to_string(n)), "old " + std::to_string(n));
    }
    for (int start = 1; start <= 25; ++start) {
        // Partly bad, so each start also has to save what it kept.
        writeFile(dir.path("store.json"),
                  "{\"start\": " + std::to_string(start) + ", \"x\": \"y\"}");
        KeyValueStore store;
        EXPECT_FALSE(store.open(dir.str()));
        EXPECT_TRUE(store.flush());
        KeyValueStore reread;
        EXPECT_TRUE(reread.open(dir.str())) << "start " << start;
        EXPECT_EQ(reread.getInteger("start"), start);
    }
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.str())) {
        // Counting by name catches a copy under any number, so leftovers of the 300 beyond bad-10
        // would be noticed too.
        copies += entry.path().filename().string().find(".bad-") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(copies, 10);
    // Start s ends up in bad-(26 - s): the last start, 25, is in bad-1 and start 16 is in bad-10.
    // Starts 1 to 15 and the old pile have been dropped.
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), "{\"start\": 25, \"x\": \"y\"}");
    EXPECT_EQ(readFile(dir.path("store.json.bad-10")), "{\"start\": 16, \"x\": \"y\"}");
}

// Stores that read as an object but hold nothing to trust, and files that are no store at all:
// each is damaged, so the last good copy is used and written back as the store at once.
struct DamagedStoreCase : testing_support::NamedCase {
    // A function rather than a string of bytes, because some cases put a directory, a pipe or a
    // link at the path.
    std::function<void(const std::string& path)> make;
};

// A depth of 2 gives {"a":{"a":1}}. At a depth of 100000, a reader that recurses for each level
// could run out of stack.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    text += "1";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

// Two keys give {"k0": 1,"k1": 1}; the comma goes before every key but the first, as JSON allows
// no stray one. The values are all sound, so it is their number that makes the file damaged.
std::string manyKeys(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        text.append(i ? ",\"k" : "\"k").append(std::to_string(i)).append("\": 1");
    }
    return text + "}";
}

class KeyValueStoreDamagedFile : public ::testing::TestWithParam<DamagedStoreCase> {};

TEST_P(KeyValueStoreDamagedFile, IsSetAsideAndTheBackupBecomesTheStoreAtOnce) {
    TempDir dir;
    writeFile(dir.path("store.json.bak"), kGoodStore);
    GetParam().make(dir.path("store.json"));

    eng::ScopedLogCapture logs;
    KeyValueStore store;
    // The Fifo case has no writer, so a plain blocking open for reading would wait forever: a
    // mistake there hangs the test instead of failing it.
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("coins"), 12);
    EXPECT_TRUE(store.getBool("sound"));
    EXPECT_TRUE(logs.contains("last good copy")) << logs.lines().size();
    // symlink_status looks at the entry itself. A check that follows links would call the dangling
    // link missing even after it was set aside properly.
    EXPECT_NE(std::filesystem::symlink_status(dir.path("store.json.bad-1")).type(),
              std::filesystem::file_type::not_found);
    // Before any flush of the game's own, the store on disk is the good copy again.
    EXPECT_EQ(readFile(dir.path("store.json")), kGoodStore);
    EXPECT_EQ(readFile(dir.path("store.json.bak")), kGoodStore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreDamagedFile,
    ::testing::Values(
        DamagedStoreCase{"NestedObjectsWithNoValue",
                         [](const std::string& p) { writeFile(p, nested(100000)); }},
        DamagedStoreCase{"OnlyUnusableValues",
                         [](const std::string& p) { writeFile(p, "{\"a\": \"x\", \"b\": []}"); }},
        DamagedStoreCase{"MoreKeysThanAStoreHas",
                         [](const std::string& p) { writeFile(p, manyKeys(5000)); }},
        DamagedStoreCase{
            "LargerThanAStoreCanBe",
            [](const std::string& p) {
                // Spaces before the closing brace are legal JSON, so size alone is at fault here.
                // Building on kMaxBytes keeps the case over the limit if the limit changes. Its
                // coins value of 1 differs from the backup's 12.
                writeFile(p, "{\"coins\": 1, \"pad\": 1" +
                                 std::string(eng::KeyValueStoreFormat::kMaxBytes, ' ') + "}");
            }},
        DamagedStoreCase{"Directory",
                         [](const std::string& p) { std::filesystem::create_directory(p); }},
        DamagedStoreCase{"Fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        DamagedStoreCase{
            "DanglingLink",
            [](const std::string& p) { std::filesystem::create_symlink(p + ".nowhere", p); }}),
    ::testing::PrintToStringParamName());

// Links planted at the temporary names (by another user of a shared folder): the write must
// replace the link, never write through it to the file it points at.
TEST(KeyValueStore, PlantedLinksAtTheTemporaryNamesAreNeverFollowed) {
    TempDir dir;
    const std::string victim = dir.path("victim");
    writeFile(victim, "precious");
    {
        KeyValueStore store;
        store.open(dir.path("save"));
        store.setInteger("coins", 1);
        // This first flush creates the folder the links go into, and the store that the second
        // flush will turn into the backup.
        ASSERT_TRUE(store.flush());
    }
    for (const char* name : {"store.json.tmp", "store.json.bak.tmp"}) {
        std::filesystem::create_symlink(victim, dir.path(std::string("save/") + name));
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path("save")));
    store.setInteger("coins", 2);
    ASSERT_TRUE(store.flush());  // writes the backup and the store through both names
    EXPECT_EQ(readFile(victim), "precious");
    for (const char* name : {"store.json", "store.json.bak"}) {
        const auto path = dir.path(std::string("save/") + name);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular)
            << name;
        // The struct keyword is needed because the function stat hides the type of the same name.
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask drops the file type bits and keeps the permissions: 0600 lets just the owner
        // read and write.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
    struct stat folder {};
    ASSERT_EQ(::stat(dir.path("save").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    KeyValueStore reread;
    reread.open(dir.path("save"));
    EXPECT_EQ(reread.getInteger("coins"), 2);
}

TEST(KeyValueStore, ABadStoreFallsBackToTheLastGoodCopy) {
    TempDir dir;
    {
        KeyValueStore store;
        store.open(dir.str());
        store.setInteger("coins", 10);
        ASSERT_TRUE(store.flush());
        store.setInteger("coins", 20);
        store.setBool("met_3", true);
        ASSERT_TRUE(store.flush());  // the store of the first flush is now the backup
    }
    writeFile(dir.path("store.json"), "{\"coins\": 2");  // damaged outside the game

    eng::ScopedLogCapture logs;
    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_TRUE(logs.contains("last good copy"));
    // Going back to the backup costs one flush of progress: 20 and met_3 came with the second
    // flush, so they are gone. The 2 in the damaged text would show if a partial parse had been
    // used.
    EXPECT_EQ(store.getInteger("coins"), 10);
    EXPECT_FALSE(store.contains("met_3"));
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), "{\"coins\": 2");
}

TEST(KeyValueStore, ABadBackupIsNotUsed) {
    TempDir dir;
    writeFile(dir.path("store.json"), "garbage");
    writeFile(dir.path("store.json.bak"), "[\"also garbage\"]");
    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(store.size(), 0u);
}

TEST(KeyValueStore, ABackupAloneIsRestoredAndWrittenAsTheStore) {
    // A crash between setting a damaged store aside and writing the restored copy leaves just
    // the backup: that is the player's progress, not a first run.
    TempDir dir;
    writeFile(dir.path("store.json.bak"), kGoodStore);
    KeyValueStore store;
    // True, unlike a restore after damage: no store.json was there to be found bad.
    EXPECT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("coins"), 12);
    EXPECT_EQ(readFile(dir.path("store.json")), kGoodStore);
}

}  // namespace
