// The store through another medium than files (a browser's local storage): the same texts under
// the same names, the same recovery, and nothing on disk.

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreMedium.h"

using eng::KeyValueStore;
using eng::StoreMedium;

namespace {

// The name expected when the store is opened on "save": directory, slash, file name. The backup
// and the set-aside copy add .bak and .bad-1 to it.
const std::string kStore = "save/store.json";

// Texts by name in memory; a write can be made to fail, or fail when the texts would take more
// than `room` characters in all (a page's quota).
class MemoryMedium final : public StoreMedium {
public:
    std::map<std::string, std::string> texts;
    bool failWrites = false;
    size_t room = std::numeric_limits<size_t>::max();
    bool noRoom = false;
    std::vector<std::string> prepared;

    size_t used() const {
        size_t total = 0;
        for (const auto& [name, text] : texts) {
            total += text.size();
        }
        return total;
    }
    bool lastWriteFoundNoRoom() const override { return noRoom; }

    Read read(const std::string& name) const override {
        const auto it = texts.find(name);
        return it == texts.end() ? Read{} : Read{true, it->second};
    }
    bool exists(const std::string& name) const override { return texts.count(name) != 0; }
    bool write(const std::string& name, const std::string& text, std::string& error) override {
        const auto old = texts.find(name);
        noRoom = used() - (old == texts.end() ? 0 : old->second.size()) + text.size() > room;
        if (failWrites || noRoom) {
            error = "quota exceeded";
            return false;
        }
        texts[name] = text;
        return true;
    }
    bool remove(const std::string& name, std::string&) override {
        texts.erase(name);
        return true;
    }
    // As local storage does it: a copy, then the old name removed.
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        if (!write(to, texts[from], error)) {
            return false;
        }
        texts.erase(from);
        return true;
    }
    bool prepare(const std::string& dir, std::string&) override {
        prepared.push_back(dir);
        return true;
    }
};

TEST(KeyValueStoreMedium, HeldWritesReachNothingUntilReleased) {
    MemoryMedium medium;
    KeyValueStore store;
    store.setMedium(&medium);
    store.open("save");
    store.setInteger("coins", 1);
    ASSERT_TRUE(store.flush());
    store.holdWrites(true);
    store.setInteger("coins", 2);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore), "{\n  \"coins\": 1\n}\n");
    EXPECT_EQ(medium.texts.count(kStore + ".bak"), 0u);
    store.holdWrites(false);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore), "{\n  \"coins\": 2\n}\n");
}

TEST(KeyValueStoreMedium, FlushWritesTheWholeStoreUnderItsNameAndOpenReadsItBack) {
    MemoryMedium medium;
    KeyValueStore store;
    store.setMedium(&medium);
    EXPECT_TRUE(store.open("save"));
    store.setInteger("coins", 12);
    store.setBool("sound", true);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore), "{\n  \"coins\": 12,\n  \"sound\": true\n}\n");
    // One open and one flush together prepare the directory exactly once, under the name given to
    // open.
    EXPECT_EQ(medium.prepared, std::vector<std::string>{"save"});

    // The second flush with other values keeps the first text as the backup.
    store.setInteger("coins", 13);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore + ".bak"), "{\n  \"coins\": 12,\n  \"sound\": true\n}\n");

    KeyValueStore reread;
    reread.setMedium(&medium);
    EXPECT_TRUE(reread.open("save"));
    // 13 comes from the main text; 12 would mean that the backup had been read instead.
    EXPECT_EQ(reread.getInteger("coins"), 13);
    EXPECT_TRUE(reread.getBool("sound"));
}

TEST(KeyValueStoreMedium, AnUnreadableTextIsSetAsideAndTheLastGoodCopyComesBack) {
    MemoryMedium medium;
    medium.texts[kStore] = "{\"coins\": 1";
    medium.texts[kStore + ".bak"] = "{\"coins\": 9}";
    eng::ScopedLogCapture logs;
    KeyValueStore store;
    store.setMedium(&medium);
    EXPECT_FALSE(store.open("save"));
    EXPECT_EQ(store.getInteger("coins"), 9);
    EXPECT_EQ(medium.texts.at(kStore + ".bad-1"), "{\"coins\": 1");
    // The restored copy is the store again before the game goes on.
    EXPECT_EQ(medium.texts.at(kStore), "{\"coins\": 9}");
}

TEST(KeyValueStoreMedium, AFailedWriteReportsFalseAndKeepsTheOldText) {
    MemoryMedium medium;
    medium.texts[kStore] = "{\"coins\": 1}";
    KeyValueStore store;
    store.setMedium(&medium);
    ASSERT_TRUE(store.open("save"));
    store.setInteger("coins", 2);
    // Switched on only after open has succeeded, so the flush is the step that meets the failure.
    medium.failWrites = true;
    eng::ScopedLogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(logs.contains("quota exceeded"));
    EXPECT_EQ(medium.texts.at(kStore), "{\"coins\": 1}");
    // The unsaved value stays in memory although the medium still holds 1.
    EXPECT_EQ(store.getInteger("coins"), 2);
}

// A store that takes most of the room cannot be copied aside, which used to leave the store
// unsaveable for good: it is dropped, its sound values are written in its place, and flushes
// work again, with room beside the store for other texts.
TEST(KeyValueStoreMedium, AStoreTooBigToCopyAsideIsReplacedByItsSoundValues) {
    MemoryMedium medium;
    medium.room = 1000;
    medium.texts[kStore] = "{\"soundEnabled\": false, \"musicEnabled\": true, \"junk\": \"" +
                           std::string(700, 'x') + "\"}";
    eng::ScopedLogCapture logs;
    KeyValueStore store;
    store.setMedium(&medium);
    EXPECT_FALSE(store.open("save"));
    EXPECT_TRUE(logs.contains("too big to keep a copy"));
    EXPECT_FALSE(store.getBool("soundEnabled", true));
    EXPECT_TRUE(store.getBool("musicEnabled", false));
    EXPECT_FALSE(store.contains("junk"));
    EXPECT_EQ(medium.texts.count(kStore + ".bad-1"), 0u);
    EXPECT_EQ(medium.texts.at(kStore),
              "{\n  \"musicEnabled\": true,\n  \"soundEnabled\": false\n}\n");

    store.setBool("soundEnabled", true);
    EXPECT_TRUE(store.flush());
    EXPECT_LT(medium.used(), medium.room / 2);
}

// Where the failure is not for want of room (a folder that cannot be written), nothing is
// dropped: the unreadable store stays as it was and nothing is written over it.
TEST(KeyValueStoreMedium, AStoreThatCannotBeSetAsideForAnotherReasonIsLeftAlone) {
    MemoryMedium medium;
    medium.texts[kStore] = "{\"coins\": ";
    medium.failWrites = true;
    eng::ScopedLogCapture logs;
    KeyValueStore store;
    store.setMedium(&medium);
    EXPECT_FALSE(store.open("save"));
    medium.failWrites = false;
    store.setInteger("coins", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore), "{\"coins\": ");
}

// What a platform that writes soon after a change watches: set, remove and clear count when
// they change something, and any flush (written or not) takes the count.
TEST(KeyValueStoreMedium, UnflushedChangesAreThoseSinceTheLastFlush) {
    MemoryMedium medium;
    KeyValueStore store;
    store.setMedium(&medium);
    ASSERT_TRUE(store.open("save"));
    EXPECT_FALSE(store.hasUnflushedChanges());
    store.setInteger("coins", 1);
    EXPECT_TRUE(store.hasUnflushedChanges());
    store.flush();
    EXPECT_FALSE(store.hasUnflushedChanges());
    store.setInteger("coins", 1);  // the same value: no change
    store.remove("none");
    EXPECT_FALSE(store.hasUnflushedChanges());
    store.setBool("coins", true);  // another type is a change
    EXPECT_TRUE(store.hasUnflushedChanges());
    medium.failWrites = true;
    eng::ScopedLogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.hasUnflushedChanges());
    store.clear();
    EXPECT_TRUE(store.hasUnflushedChanges());
}

}  // namespace
