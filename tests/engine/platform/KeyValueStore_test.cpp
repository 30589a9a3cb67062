/*
 * Exercises the key-value store on real files: typed getters, flushing and reopening, failed
 * writes, and recovery from damaged data. Tests plant files in a temporary directory, open a store
 * on it, and compare the values in memory with the bytes left on disk. A second store opened on
 * the same directory usually confirms what was really saved. In these cases open returns true for
 * a sound or absent store.json and false when the file had to be set aside, even if values were
 * recovered.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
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

// Laid out as the store itself writes it, with sorted keys, two-space indents and a final newline.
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
    // Asked with both defaults, because one call alone could not tell the default from a converted
    // 40.
    EXPECT_EQ(store.getBool("gold", true), true);
    EXPECT_EQ(store.getInteger("music", -3), -3);

    // Setting with the other type replaces the value and its type.
    store.setBool("gold", true);
    // The integer 40 is gone, not kept beside the bool, so the integer getter falls back to 5.
    EXPECT_EQ(store.getInteger("gold", 5), 5);
    EXPECT_TRUE(store.getBool("gold", false));
    EXPECT_TRUE(store.contains("gold"));
    EXPECT_FALSE(store.contains("missing"));
}

TEST(KeyValueStore, WithoutOpenItLivesInMemoryAndFlushWritesNothing) {
    TempDir dir;
    const auto before = std::filesystem::current_path();
    // A store without a directory could only write relative to the working directory, so that is
    // pointed at the empty temporary one, where a stray file would show up.
    std::filesystem::current_path(dir.str());
    KeyValueStore store;
    store.setInteger("a", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::is_empty(dir.str()));
    // The working directory belongs to the whole process; it is put back before TempDir goes away
    // and before other tests run.
    std::filesystem::current_path(before);
}

TEST(KeyValueStore, FlushedValuesComeBackWholeInANewStore) {
    TempDir dir;
    const std::string saveDir = dir.path("nested/save");  // created by flush
    {
        // The inner scope destroys the writer first, so the values read further down can only come
        // from the file.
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
    // With exceptions turned off, bad JSON gives a discarded value that is not an object, so the
    // next assertion fails and prints the text.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << text;
    EXPECT_EQ(doc.size(), 6u);
    // A successful flush leaves no temporary file behind.
    EXPECT_FALSE(exists(saveDir + "/store.json.tmp"));

    KeyValueStore reread;
    EXPECT_TRUE(reread.open(saveDir));
    EXPECT_EQ(reread.getInteger("max"), INT_MAX);
    EXPECT_EQ(reread.getInteger("min"), INT_MIN);
    // Tested with contains, since getInteger would give 0 for a missing key as well.
    EXPECT_TRUE(reread.contains("zero"));
    EXPECT_TRUE(reread.getBool("on"));
    // The default is the opposite of the stored value, so a lost key would be noticed.
    EXPECT_FALSE(reread.getBool("off", true));
    EXPECT_EQ(reread.getInteger("level_1_1"), 5);
}

TEST(KeyValueStore, OpenReplacesWhatWasInMemory) {
    TempDir dir;
    KeyValueStore store;
    store.setInteger("stale", 1);
    // An absent file is not an error: open returns true and still clears the values set before it.
    EXPECT_TRUE(store.open(dir.str()));  // no file yet: a first run
    EXPECT_FALSE(store.contains("stale"));
}

TEST(KeyValueStore, ALeftoverTemporaryFileFromACrashIsIgnoredAndReplaced) {
    TempDir dir;
    writeFile(dir.path("store.json"), kGoodStore);
    // Holds 99 where the real store holds 12, so the value read shows which file was used.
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
    eng::ScopedLogCapture logs;
    // The failure is reported through both the return value and the log, and store.json keeps its
    // bytes because the write stops at the temporary file.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(logs.contains("flush failed"));
    EXPECT_EQ(readFile(dir.path("store.json")), kGoodStore);

    // Once the obstacle is gone the same store flushes.
    std::filesystem::remove(dir.path("store.json.tmp"));
    // The value 500 was never lost from memory, so repeating the flush is enough and nothing needs
    // to be set again.
    EXPECT_TRUE(store.flush());
    KeyValueStore reread;
    reread.open(dir.str());
    EXPECT_EQ(reread.getInteger("coins"), 500);
}

TEST(KeyValueStore, ASaveDirectoryThatCannotBeMadeFailsTheFlush) {
    TempDir dir;
    writeFile(dir.path("file"), "x");
    KeyValueStore store;
    // The result of open is not checked here; the failure under test is that of the flush, which
    // cannot create a directory below a regular file.
    store.open(dir.path("file/save"));  // below a regular file
    store.setBool("b", true);
    eng::ScopedLogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(logs.lines().empty());
    EXPECT_TRUE(store.getBool("b"));  // memory is untouched
}

// One store.json that cannot be used at all: the case name comes from the base, the raw file
// contents from bytes.
struct BadStoreCase : testing_support::NamedCase {
    std::string bytes;
};

class KeyValueStoreBadFile : public ::testing::TestWithParam<BadStoreCase> {};

// No backup is planted, so nothing can be recovered and the store has to end up empty. The damaged
// bytes must survive unchanged under the .bad-1 name, both right after open and after the next
// flush.
TEST_P(KeyValueStoreBadFile, IsSetAsideWholeAndTheStoreStartsFromDefaults) {
    TempDir dir;
    const std::string& bytes = GetParam().bytes;
    writeFile(dir.path("store.json"), bytes);

    eng::ScopedLogCapture logs;
    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.getInteger("coins", 3), 3);
    EXPECT_TRUE(logs.contains("store.json.bad-1"));
    EXPECT_TRUE(logs.contains("defaults"));

    // The file was moved away, so a later open will not trip over the same damage.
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

// An existing file of zero bytes counts as damaged, unlike an absent one. Array, Number and Null
// are valid JSON but not objects, so they are refused too. BinaryGarbage starts with a NUL byte
// and therefore needs its explicit length of 6.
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
    // Pasted into the JSON text as it stands, so a string value has to carry its own quotes.
    std::string badValue;
};

class KeyValueStorePartlyBadFile : public ::testing::TestWithParam<PartlyBadCase> {};

// The object parses, so recovery goes key by key instead of falling back to the backup. With good
// at 12 in the file and 1 in the backup, reading 12 proves the source. The original bytes are set
// aside, and a cleaned file takes their place during open.
TEST_P(KeyValueStorePartlyBadFile, KeepsTheSoundValuesAndSetsTheFileAside) {
    TempDir dir;
    const std::string bytes =
        "{\"good\": 12, \"bad\": " + GetParam().badValue + ", \"flag\": true}";
    writeFile(dir.path("store.json"), bytes);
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
    // This open returns true because the rewritten file holds only the two sound values.
    EXPECT_TRUE(reread.open(dir.str()));
    EXPECT_EQ(reread.getInteger("good"), 12);
    EXPECT_TRUE(reread.getBool("flag"));
    EXPECT_EQ(reread.size(), 2u);
    // Rewriting the cleaned file must not rotate the damaged one into the backup's place.
    EXPECT_EQ(readFile(dir.path("store.json.bak")), "{\"good\": 1, \"bad\": 5}");
}

// The values are of unsupported types or out of range. 2147483648 is one above the largest 32-bit
// int and -2147483649 one below the smallest, so neither may be wrapped or clamped. The 30-digit
// number does not even fit 64 bits. HugeString is 1,048,576 characters long, and the test expects
// it back whole in the set-aside copy.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStorePartlyBadFile,
    ::testing::Values(PartlyBadCase{"String", "\"12\""}, PartlyBadCase{"Float", "1.5"},
                      PartlyBadCase{"Null", "null"}, PartlyBadCase{"Object", "{\"a\": 1}"},
                      PartlyBadCase{"Array", "[1]"}, PartlyBadCase{"AboveIntMax", "2147483648"},
                      PartlyBadCase{"BelowIntMin", "-2147483649"},
                      PartlyBadCase{"BeyondUint64", "123456789012345678901234567890"},
                      PartlyBadCase{"HugeString", "\"" + std::string(1 << 20, 'x') + "\""}),
    ::testing::PrintToStringParamName());

// The number after .bad- goes up until a free name is found: 1 and 2 are taken here, so the new
// copy becomes .bad-3.
TEST(KeyValueStore, EarlierBadCopiesAreNeverOverwritten) {
    TempDir dir;
    writeFile(dir.path("store.json.bad-1"), "first");
    writeFile(dir.path("store.json.bad-2"), "second");
    writeFile(dir.path("store.json"), "third");

    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), "first");
    EXPECT_EQ(readFile(dir.path("store.json.bad-2")), "second");
    EXPECT_EQ(readFile(dir.path("store.json.bad-3")), "third");
}

// Each flush keeps the previous store as the backup, so recovery goes back one flush. After saving
// 10 and then 20, damage to the main file brings back 10.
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
    EXPECT_EQ(store.getInteger("coins"), 10);
    // met_3 was first set for the second flush, so the backup does not know it; the recovered
    // state is the older one, not a mixture.
    EXPECT_FALSE(store.contains("met_3"));
    EXPECT_EQ(readFile(dir.path("store.json.bad-1")), "{\"coins\": 2");
}

TEST(KeyValueStore, ABadBackupIsNotUsed) {
    TempDir dir;
    writeFile(dir.path("store.json"), "garbage");
    // Valid JSON but an array, so the backup is held to the same rule as the main file and the
    // store starts empty.
    writeFile(dir.path("store.json.bak"), "[\"also garbage\"]");
    KeyValueStore store;
    EXPECT_FALSE(store.open(dir.str()));
    EXPECT_EQ(store.size(), 0u);
}

TEST(KeyValueStore, ABackupAloneIsNotRestored) {
    // Deleting store.json is how a player starts over; the backup must not undo that.
    TempDir dir;
    writeFile(dir.path("store.json.bak"), kGoodStore);
    KeyValueStore store;
    // True, as on a first run: the backup is consulted when store.json is damaged, not when it is
    // absent.
    EXPECT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.size(), 0u);
}

}  // namespace
