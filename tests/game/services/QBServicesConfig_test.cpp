// The services' settings file: read whole when it is right; missing, empty or malformed, the
// services run empty, the log says why, and no key ever reaches the log.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/NativeBridge.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/QBServicesConfig.h"

namespace {

// Sets every entry the parser test checks. Several keys contain "s3cret", so one search of the log
// finds a leak of any of them. The entry "unknown" is a number on purpose: an unrecognised name
// must be skipped, whatever its type.
const char* const kFull = R"({
  "storePage": "https://store.example/orbit",
  "iconPicture": "https://store.example/icon.png",
  "ratingPage": "https://store.example/rate",
  "moreGames": {"location": "Main Menu", "page": "https://more.example/?at={location}"},
  "shareTwitter": "https://tw.example/?t={text}&u={link}",
  "shareFacebook": "https://fb.example/?u={link}&q={text}&p={picture}",
  "kit": {"customSecret": "s3cret-core", "gameTitle": "Orbit Warden", "gameKey": "gk",
          "environmentKey": "ek", "consumerKey": "ck", "consumerSecret": "s3cret-profile"},
  "networks": {"AdMob": {"appId": "s3cret-admob"}, "Flurry": {"apiKey": "s3cret-flurry"}},
  "unknown": 3
})";

// Gives each test a settings folder of its own under the temporary directory and puts the services
// back to empty settings afterwards.
class QBServicesConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time out of each other's folder.
        m_dir = std::filesystem::temp_directory_path() /
                ("ow_services_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        // The settings read from a file stay in static state, so they are emptied before the next
        // test.
        QBPlatformServices::init({});
        eng::NativeBridge::instance().unregisterAll();
        std::filesystem::remove_all(m_dir);
    }
    // Writes the settings file at its default place, replacing what was there, and returns its
    // path. Tests that call it twice overwrite the same file.
    std::string write(const std::string& text) {
        const std::string path = QBServicesConfig::defaultPath(m_dir.string());
        std::ofstream(path) << text;
        // Replaces the mode the process would give a new file, so that the warning about other
        // readers does not depend on the umask of the machine running the tests.
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return path;
    }
    std::filesystem::path m_dir;
};

TEST_F(QBServicesConfigTest, AFullFileGivesEverySetting) {
    const QBServicesConfig::Loaded loaded = QBServicesConfig::parse(kFull);
    // A problem means empty settings, so the test stops here rather than failing on every entry
    // below.
    ASSERT_EQ(loaded.problem, "");
    const QBServicesConfig& c = loaded.config;
    EXPECT_EQ(c.storePage, "https://store.example/orbit");
    EXPECT_EQ(c.iconPicture, "https://store.example/icon.png");
    EXPECT_EQ(c.ratingPage, "https://store.example/rate");
    EXPECT_EQ(c.moreGamesLocation, "Main Menu");
    EXPECT_EQ(c.moreGamesPage, "https://more.example/?at={location}");
    EXPECT_EQ(c.shareTwitter, "https://tw.example/?t={text}&u={link}");
    EXPECT_EQ(c.shareFacebook, "https://fb.example/?u={link}&q={text}&p={picture}");
    EXPECT_EQ(c.customSecret, "s3cret-core");
    EXPECT_EQ(c.gameTitle, "Orbit Warden");
    EXPECT_EQ(c.gameKey, "gk");
    EXPECT_EQ(c.environmentKey, "ek");
    EXPECT_EQ(c.consumerKey, "ck");
    EXPECT_EQ(c.consumerSecret, "s3cret-profile");
    const std::map<std::string, QBServicesConfig::Keys> networks = {
        {"AdMob", {{"appId", "s3cret-admob"}}}, {"Flurry", {{"apiKey", "s3cret-flurry"}}}};
    EXPECT_EQ(c.networks, networks);
    // Every entry may be left out.
    EXPECT_EQ(QBServicesConfig::parse("{}").problem, "");
    // An empty kit object is valid too, and its keys stay empty strings.
    EXPECT_EQ(QBServicesConfig::parse(R"({"kit": {}})").config.gameKey, "");
}

TEST_F(QBServicesConfigTest, AMalformedFileIsIgnoredWhole) {
    // Each text is paired with the exact problem it must give. Nested entries are named by their
    // path, as in networks.AdMob.appId, and the value itself is never repeated. Blank text counts
    // as empty, not as bad JSON.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {" \n\t", "empty"},
        {"{\"storePage\": ", "not JSON"},
        {"storePage=https://x", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {"\"https://x\"", "not a JSON object"},
        {R"({"storePage": 3, "ratingPage": "https://r.example/"})", "storePage is not a string"},
        {R"({"kit": "s3cret"})", "kit is not an object"},
        {R"({"kit": {"gameKey": null}})", "kit.gameKey is not a string"},
        {R"({"moreGames": []})", "moreGames is not an object"},
        {R"({"networks": {"AdMob": "s3cret"}})", "networks.AdMob is not an object"},
        {R"({"networks": {"AdMob": {"appId": 7}}})", "networks.AdMob.appId is not a string"},
    };
    for (const auto& [text, problem] : cases) {
        const QBServicesConfig::Loaded loaded = QBServicesConfig::parse(text);
        EXPECT_EQ(loaded.problem, problem) << text;
        // One case holds a good ratingPage next to a bad storePage. It must still come out empty,
        // so no entry of a faulty file is used.
        EXPECT_EQ(loaded.config.ratingPage, "") << text;
        EXPECT_TRUE(loaded.config.networks.empty()) << text;
    }
}

TEST_F(QBServicesConfigTest, TheFileIsOptional) {
    const QBServicesConfig::Loaded missing =
        QBServicesConfig::load(QBServicesConfig::defaultPath(m_dir.string()));
    // A missing file is told apart from a bad one: not found and no problem, against found with a
    // problem for the refused paths below.
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.problem, "");
    // What is at the name is no settings file: refused at once, never read, never waited on.
    const std::filesystem::path fifo = m_dir / "fifo.json";
    ::mkfifo(fifo.c_str(), 0600);
    const std::filesystem::path device = m_dir / "device.json";
    // The link leads to a device that never ends, so the check has to look at what the link points
    // to. Opening the pipe made above for reading would likewise wait for a writer.
    std::filesystem::create_symlink("/dev/zero", device);
    // Valid JSON followed by 2 << 20 = 2097152 spaces, 2097154 bytes in all. That is over the
    // limit of 1048576, so its size is the only reason to refuse it.
    const std::string large = write("{}" + std::string(2 << 20, ' '));
    const struct {
        std::string path;
        const char* problem;
    } refused[] = {
        {m_dir.string(), "cannot be read: not a regular file"},
        {fifo.string(), "cannot be read: not a regular file"},
        {device.string(), "cannot be read: not a regular file"},
        {large, "cannot be read: larger than 1048576 bytes"},
    };
    for (const auto& c : refused) {
        const QBServicesConfig::Loaded loaded = QBServicesConfig::load(c.path);
        EXPECT_TRUE(loaded.found) << c.path;
        EXPECT_EQ(loaded.problem, c.problem) << c.path;
    }
    // Overwrites the oversized file at the same path, so the same place is accepted once its
    // content is right.
    const QBServicesConfig::Loaded full = QBServicesConfig::load(write(kFull));
    EXPECT_TRUE(full.found);
    EXPECT_EQ(full.config.storePage, "https://store.example/orbit");
}

TEST_F(QBServicesConfigTest, StartingFromAFileSaysWhereTheSettingsCameFromButNotWhatTheyHold) {
    const std::string path = QBServicesConfig::defaultPath(m_dir.string());
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* says;
        const char* ratingPage;
    };
    // For the missing, empty and malformed file the services keep an empty rating page; only the
    // full file fills it.
    const Case cases[] = {
        {"missing", nullptr, "no settings at", ""},
        {"empty", "", "are ignored (empty)", ""},
        {"malformed", "{\"kit\": ", "are ignored (not JSON)", ""},
        {"full", kFull, "settings read from", "https://store.example/rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the file of the case before; it is no error when there is none. The missing
        // case then really has no file.
        std::filesystem::remove(path);
        if (c.text) {
            write(c.text);
        }
        // Empties the settings before the capture starts, so the rating page checked below can
        // come only from this case's file, and the log only from its reading.
        QBPlatformServices::init({});
        const eng::ScopedLogCapture capture;
        QBPlatformServices::initFromFile(path);
        EXPECT_EQ(capture.count(c.says), 1u);
        // The log names the file once, so a player can find it, while the marker held in the keys
        // must not appear at all.
        EXPECT_EQ(capture.count(path), 1u);
        EXPECT_EQ(capture.count("s3cret"), 0u);
        EXPECT_EQ(QBPlatformServices::config().ratingPage, c.ratingPage);
    }
}

TEST_F(QBServicesConfigTest, AFileOthersMayReadIsStillUsedWithAWarning) {
    const std::string path = write(kFull);
    using P = std::filesystem::perms;
    // One permission at a time, giving modes 0640 and 0604, so either one alone must bring the
    // warning.
    for (const P readable : {P::group_read, P::others_read}) {
        std::filesystem::permissions(path, P::owner_read | P::owner_write | readable);
        const eng::ScopedLogCapture capture;
        QBPlatformServices::initFromFile(path);
        EXPECT_EQ(capture.count("others may read it"), 1u);
        // The warning does not stop the file from being used.
        EXPECT_EQ(QBPlatformServices::config().ratingPage, "https://store.example/rate");
    }
}

}  // namespace
