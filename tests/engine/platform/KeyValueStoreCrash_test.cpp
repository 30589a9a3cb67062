// The store's writer killed at random moments while it flushes: whatever is on disk afterwards
// must be a whole store, of the version before the kill or a later one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include <filesystem>
#include <functional>

#include "engine/platform/FileStoreMedium.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/KeyValueStoreFormat.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using eng::KeyValueStore;
using eng::KeyValueStoreFormat;
using platform_test::exists;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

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

// `ready`: written to once the first flush is done, so that the kill lands among flushes even
// when the disk is slow to sync (a shared machine), not always before the first one.
[[noreturn]] void flushForever(const std::string& dir, int ready = -1) {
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
        if (i == 0 && ready >= 0) {
            const char byte = 1;
            (void)!::write(ready, &byte, 1);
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
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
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
    // The kills must have landed while the children were flushing, and each child was killed
    // only after its first flush: every one added at least one generation, however slow the
    // machine.
    EXPECT_EQ(killedMidRun, kKills);
    EXPECT_GE(lastGeneration, kKills);
    std::printf("%d kills over %d flushes\n", kKills, lastGeneration);

    KeyValueStore store;
    EXPECT_TRUE(store.open(dir.str()));
    EXPECT_EQ(store.getInteger("generation"), lastGeneration);
}

// ---- a kill while a damaged store is being recovered

const std::string kGoodBackup = "{\n  \"coins\": 12,\n  \"sound\": true\n}\n";

// The store's files as they are found at a start that has to recover. Whatever moment the
// recovery is killed at, the next start must come back with coins 12 and sound on.
struct RecoveryCase {
    const char* name;
    std::function<void(const TempDir&)> make;
};

const RecoveryCase kRecoveryCases[] = {
    {"a store that is not JSON, with a good backup",
     [](const TempDir& d) {
         writeFile(d.path("store.json"), "{\"coins\": 3, \"so");
         writeFile(d.path("store.json.bak"), kGoodBackup);
     }},
    {"a store that is a folder, with a good backup",
     [](const TempDir& d) {
         std::filesystem::create_directory(d.path("store.json"));
         writeFile(d.path("store.json.bak"), kGoodBackup);
     }},
    {"a partly good store, with an older backup",
     [](const TempDir& d) {
         writeFile(d.path("store.json"), "{\"coins\": 12, \"sound\": true, \"bad\": \"x\"}");
         writeFile(d.path("store.json.bak"), "{\"coins\": 1}");
     }},
    {"ten bad copies already, a damaged store and a good backup",
     [](const TempDir& d) {
         for (int n = 1; n <= 10; ++n) {
             writeFile(d.path("store.json.bad-" + std::to_string(n)), "old");
         }
         writeFile(d.path("store.json"), "[]");
         writeFile(d.path("store.json.bak"), kGoodBackup);
     }},
};

void resetTo(const TempDir& dir, const RecoveryCase& c) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.str())) {
        std::filesystem::remove_all(entry.path());
    }
    c.make(dir);
}

// The file medium, killing its own process before the change number `killAt` (0 is the first).
class KillingMedium final : public eng::StoreMedium {
public:
    explicit KillingMedium(int killAt) : m_left(killAt) {}
    Read read(const std::string& n) const override { return files().read(n); }
    bool exists(const std::string& n) const override { return files().exists(n); }
    bool write(const std::string& n, const std::string& t, std::string& e) override {
        step();
        return files().write(n, t, e);
    }
    bool rename(const std::string& f, const std::string& t, std::string& e) override {
        step();
        return files().rename(f, t, e);
    }
    bool remove(const std::string& n, std::string& e) override {
        step();
        return files().remove(n, e);
    }
    bool prepare(const std::string& d, std::string& e) override { return files().prepare(d, e); }

private:
    static eng::FileStoreMedium& files() { return eng::FileStoreMedium::instance(); }
    void step() {
        if (m_left-- == 0) {
            ::kill(::getpid(), SIGKILL);
        }
    }
    int m_left;
};

// A start that recovers, then plays on: a few saves of its own.
[[noreturn]] void recoverAndPlay(const std::string& dir, eng::StoreMedium* medium, int saves) {
    KeyValueStore store;
    store.setMedium(medium);
    store.open(dir);
    for (int i = 0; i < saves; ++i) {
        store.setInteger("generation", i + 1);
        store.flush();
    }
    ::_exit(0);
}

// Runs `body` in a child; true when the child was killed rather than ending by itself.
bool killedInChild(const std::function<void()>& body, int delayMicros) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    if (delayMicros >= 0) {
        ::usleep(static_cast<useconds_t>(delayMicros));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

void expectProgressKept(const TempDir& dir, const std::string& what) {
    KeyValueStore next;
    next.open(dir.str());
    EXPECT_EQ(next.getInteger("coins"), 12) << what;
    EXPECT_TRUE(next.getBool("sound")) << what;
}

TEST(KeyValueStoreCrash, AKillAtAnyStepOfARecoveryLosesNoProgress) {
    TempDir dir;
    for (const RecoveryCase& c : kRecoveryCases) {
        // Before each change the recovery and the first saves make to the files, in turn.
        int step = 0;
        for (;; ++step) {
            resetTo(dir, c);
            KillingMedium medium(step);
            const bool killed = killedInChild([&] { recoverAndPlay(dir.str(), &medium, 2); }, -1);
            expectProgressKept(
                dir, std::string(c.name) + ", killed before change " + std::to_string(step));
            if (!killed || HasFailure()) {
                break;
            }
        }
        EXPECT_GE(step, 2) << c.name;
        if (HasFailure()) {
            return;
        }
    }
}

TEST(KeyValueStoreCrash, AKillAtARandomMomentOfARecoveryLosesNoProgress) {
    TempDir dir;
    std::mt19937 rng(20270103);
    std::uniform_int_distribution<int> delay(0, 3000);
    int killed = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const RecoveryCase& c = kRecoveryCases[kill % std::size(kRecoveryCases)];
        resetTo(dir, c);
        killed += killedInChild([&] { recoverAndPlay(dir.str(), nullptr, kMaxFlushesPerChild); },
                                delay(rng))
                      ? 1
                      : 0;
        expectProgressKept(dir, std::string(c.name) + ", kill " + std::to_string(kill));
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_EQ(killed, 200);
}

}  // namespace
