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

// Writes one byte to `ready` once its first flush is whole, so that the parent never kills a
// child that has not flushed yet, however slow the machine.
[[noreturn]] void flushForever(const std::string& dir, int ready) {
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
        if (i == 0) {
            const char byte = 1;
            if (::write(ready, &byte, 1) != 1) {
                ::_exit(1);
            }
        }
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
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            flushForever(dir.str(), ready[1]);
        }
        ::close(ready[1]);
        // The random moment is counted from the child's first whole flush: what the kill lands
        // on depends on the delay, not on how fast the machine starts a process.
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "child " << kill << " never flushed";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delay(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        killedMidRun += WIFSIGNALED(status) ? 1 : 0;

        ASSERT_TRUE(exists(path)) << "the store vanished after kill " << kill;
        const int generation = wholeGeneration(path);
        // Every child flushed at least once on top of what the one before it left.
        ASSERT_GT(generation, lastGeneration) << "an older store came back after kill " << kill;
        lastGeneration = generation;
        if (exists(path + ".bak")) {
            EXPECT_LT(wholeGeneration(path + ".bak"), generation + 1);
        }
        if (HasFailure()) {
            return;
        }
    }
    // The kills must have landed while the children were flushing, each after its first flush.
    EXPECT_EQ(killedMidRun, kKills);
    EXPECT_GE(lastGeneration, kKills);
    std::printf("%d kills over %d flushes\n", kKills, lastGeneration);

    KeyValueStore store;
    EXPECT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("generation"), lastGeneration);
}

}  // namespace
