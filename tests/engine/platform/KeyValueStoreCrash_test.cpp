// The store's writer killed at random moments while it flushes: whatever is on disk afterwards
// must be a whole store, of the version before the kill or a later one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/KeyValueStoreFormat.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using eng::KeyValueStore;
using eng::KeyValueStoreFormat;
using platform_test::exists;
using platform_test::readFile;
using platform_test::TempDir;

namespace {

constexpr int kKills = 500;
// Every flush writes all of these keys with the same generation, so a store mixing two
// versions shows as keys that disagree.
constexpr int kKeys = 24;
constexpr int kMaxDelayMicros = 5000;
// The child never gets this far in practice; it keeps a stray child from running on forever.
constexpr int kMaxFlushesPerChild = 200000;

std::string keyName(int n) {
    return "level_" + std::to_string(n);
}

[[noreturn]] void flushForever(const std::string& dir) {
    KeyValueStore store;
    store.open(dir);
    int generation = store.getInteger("generation");
    for (int i = 0; i < kMaxFlushesPerChild; ++i) {
        ++generation;
        for (int k = 0; k < kKeys; ++k) {
            store.setInteger(keyName(k), generation);
        }
        store.setBool("odd", generation % 2 == 1);
        store.setInteger("generation", generation);
        store.flush();
    }
    ::_exit(0);
}

// The generation of the whole store in `path`; fails the test if it is not whole.
int wholeGeneration(const std::string& path) {
    const auto parsed = KeyValueStoreFormat::parse(readFile(path));
    EXPECT_TRUE(parsed.whole()) << path << ":\n" << readFile(path);
    const auto it = parsed.values.find("generation");
    if (it == parsed.values.end()) {
        ADD_FAILURE() << path << " has no generation";
        return -1;
    }
    const int generation = std::get<int>(it->second);
    for (int k = 0; k < kKeys; ++k) {
        const auto key = parsed.values.find(keyName(k));
        EXPECT_TRUE(key != parsed.values.end() && std::get<int>(key->second) == generation)
            << path << ": " << keyName(k) << " is not of generation " << generation;
    }
    return generation;
}

TEST(KeyValueStoreCrash, AWriterKilledAtAnyMomentLeavesAWholeOldOrNewStore) {
    TempDir dir;
    const std::string path = dir.path(KeyValueStore::kFileName);
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);

    int lastGeneration = 0;
    int killedMidRun = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            flushForever(dir.str());
        }
        ::usleep(static_cast<useconds_t>(delay(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        killedMidRun += WIFSIGNALED(status) ? 1 : 0;

        if (!exists(path)) {
            // Only before the very first flush has completed.
            ASSERT_EQ(lastGeneration, 0) << "the store vanished after kill " << kill;
            continue;
        }
        const int generation = wholeGeneration(path);
        ASSERT_GE(generation, lastGeneration) << "an older store came back after kill " << kill;
        lastGeneration = generation;
        if (exists(path + ".bak")) {
            EXPECT_LT(wholeGeneration(path + ".bak"), generation + 1);
        }
        if (HasFailure()) {
            return;
        }
    }
    // The kills must have landed while the children were flushing, hundreds of flushes in all.
    EXPECT_EQ(killedMidRun, kKills);
    EXPECT_GT(lastGeneration, kKills / 2);
    std::printf("%d kills over %d flushes\n", kKills, lastGeneration);

    KeyValueStore store;
    EXPECT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("generation"), lastGeneration);
}

}  // namespace
