// The store through another medium than files (a browser's local storage): the same texts under
// the same names, the same recovery, and nothing on disk.

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreMedium.h"

using eng::KeyValueStore;
using eng::StoreMedium;

namespace {

const std::string kStore = "save/store.json";

// Texts by name in memory; a write can be made to fail.
class MemoryMedium final : public StoreMedium {
public:
    std::map<std::string, std::string> texts;
    bool failWrites = false;
    std::vector<std::string> prepared;

    Read read(const std::string& name) const override {
        const auto it = texts.find(name);
        return it == texts.end() ? Read{} : Read{true, it->second};
    }
    bool exists(const std::string& name) const override { return texts.count(name) != 0; }
    bool write(const std::string& name, const std::string& text, std::string& error) override {
        if (failWrites) {
            error = "quota exceeded";
            return false;
        }
        texts[name] = text;
        return true;
    }
    bool rename(const std::string& from, const std::string& to, std::string&) override {
        texts[to] = texts[from];
        texts.erase(from);
        return true;
    }
    bool remove(const std::string& name, std::string&) override {
        texts.erase(name);
        return true;
    }
    bool prepare(const std::string& dir, std::string&) override {
        prepared.push_back(dir);
        return true;
    }
};

TEST(KeyValueStoreMedium, FlushWritesTheWholeStoreUnderItsNameAndOpenReadsItBack) {
    MemoryMedium medium;
    KeyValueStore store;
    store.setMedium(&medium);
    EXPECT_TRUE(store.open("save"));
    store.setInteger("coins", 12);
    store.setBool("sound", true);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore), "{\n  \"coins\": 12,\n  \"sound\": true\n}\n");
    EXPECT_EQ(medium.prepared, std::vector<std::string>{"save"});

    // The second flush with other values keeps the first text as the backup.
    store.setInteger("coins", 13);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(medium.texts.at(kStore + ".bak"), "{\n  \"coins\": 12,\n  \"sound\": true\n}\n");

    KeyValueStore reread;
    reread.setMedium(&medium);
    EXPECT_TRUE(reread.open("save"));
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
    medium.failWrites = true;
    eng::ScopedLogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(logs.contains("quota exceeded"));
    EXPECT_EQ(medium.texts.at(kStore), "{\"coins\": 1}");
    EXPECT_EQ(store.getInteger("coins"), 2);
}

}  // namespace
