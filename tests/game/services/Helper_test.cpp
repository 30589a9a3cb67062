// ox::Helper's dialog: what reaches the platform class for each overload, how an answer finds
// the stored callback once only, and the desktop/headless platform side that shows the box
// through the installed backend.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "game/services/ox/Helper.h"
#include "game/services/ox/HelperDialogHandlers.h"
#include "support/FakeBackend.h"

namespace {

using S = std::string;

// The helper, the bridge and the backend setting are shared by all tests, so the fixture clears
// them around each one. A callback stored by record() points into the fixture and must not stay
// behind.
class HelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops a callback an earlier test left stored.
        helper.onDialogBoxCallback(0);
    }
    void TearDown() override {
        // Answering is what removes a stored callback, and it also runs it. The list it writes to
        // still exists at this point.
        helper.onDialogBoxCallback(0);
        eng::NativeBridge::instance().unregisterAll();
        // The backend is a local of the test that installs it, so the platform must not keep its
        // address.
        eng::Platform::setBackend(nullptr);
    }
    // Records what the platform class is asked to show.
    void recordCalls() {
        eng::NativeBridge::instance().registerHandler(
            ox::Helper::kClassPath, ox::Helper::kShowDialogBox.name,
            [this](const std::vector<eng::BridgeValue>& args) {
                shown.push_back(args);
                return eng::BridgeValue{};
            });
    }

    ox::Helper& helper = *ox::Helper::shared();
    std::vector<std::vector<eng::BridgeValue>> shown;
    std::vector<int> answers;
    ox::Helper::DialogBoxCallback record() {
        // Stores the button as its index: the first button is 0, the second 1.
        return [this](ox::Helper::DialogBoxButtons b) { answers.push_back(b); };
    }
};

TEST_F(HelperTest, EveryOverloadPassesFiveStringsWithEmptyOnesForMissingButtons) {
    recordCalls();
    helper.showDialogBox("T", "M", "A", "B", "C", record());
    helper.showDialogBox("T", "M", "A", "B", record());
    helper.showDialogBox("T", "M", "A", record());
    // An ASSERT, because the lines below index the three recorded calls.
    ASSERT_EQ(shown.size(), 3u) << "the bridge refused a call: the signature does not fit";
    EXPECT_EQ(shown[0], (std::vector<eng::BridgeValue>{S("T"), S("M"), S("A"), S("B"), S("C")}));
    EXPECT_EQ(shown[1], (std::vector<eng::BridgeValue>{S("T"), S("M"), S("A"), S("B"), S("")}));
    EXPECT_EQ(shown[2], (std::vector<eng::BridgeValue>{S("T"), S("M"), S("A"), S(""), S("")}));
}

TEST_F(HelperTest, AnAnswerRunsTheLatestCallbackOnceWithTheButtonIndex) {
    std::vector<int> replaced;
    helper.showDialogBox("T", "M", "Yes", "No",
                         [&replaced](ox::Helper::DialogBoxButtons b) { replaced.push_back(b); });
    // Replaces the callback stored just before, which then never runs. No handler is registered
    // here: the callback is stored whether or not a box can be shown.
    helper.showDialogBox("T", "M", "Yes", "No", record());
    helper.onDialogBoxCallback(ox::Helper::DialogBoxButton2);
    helper.onDialogBoxCallback(ox::Helper::DialogBoxButton1);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(answers, std::vector<int>{1}) << "a second answer finds no callback";
}

TEST_F(HelperTest, TheCallbackIsClearedBeforeItRunsSoItMayOpenTheNextDialog) {
    // Starts as true so that the test also fails if the callback does not run at all.
    bool storedWhileRunning = true;
    helper.showDialogBox("First", "M", "OK", [&](ox::Helper::DialogBoxButtons) {
        storedWhileRunning = helper.hasDialogBoxCallback();
        // Were the callback cleared only after it had run, the one stored here would be wiped with
        // it and the second dialog would get no answer.
        helper.showDialogBox("Second", "M", "OK", record());
    });
    helper.onDialogBoxCallback(0);
    EXPECT_FALSE(storedWhileRunning);
    ASSERT_TRUE(helper.hasDialogBoxCallback()) << "the one the callback opened";
    helper.onDialogBoxCallback(0);
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(HelperTest, TheDesktopSideShowsTheBoxThroughTheBackendAndReturnsItsAnswer) {
    testing_support::FakeBackend backend;
    eng::Platform::setBackend(&backend);
    {
        // Registers the platform side for this block only; the backend has to be installed before
        // a box is asked for.
        const ox::HelperDialogHandlers handlers;
        helper.showDialogBox("Selling turret", "Sure?", "Yes", "No", record());
        EXPECT_EQ(backend.lastMessageBox().title, "Selling turret");
        EXPECT_EQ(backend.lastMessageBox().message, "Sure?");
        // The third button crossed the bridge as an empty string and is left out, so the box gets
        // two buttons and not a blank one.
        EXPECT_EQ(backend.lastMessageBox().buttons, (std::vector<S>{"Yes", "No"}));
        // Plays a press on "No". The index comes back through the handlers to the stored callback,
        // which records 1.
        ASSERT_TRUE(backend.answerMessageBox(1));
        EXPECT_EQ(answers, std::vector<int>{1});
    }
    // Gone with its owner: the call is only logged and nothing is shown.
    helper.showDialogBox("T", "M", "OK", record());
    // False means that no box is waiting: the first was answered and this one did not reach the
    // backend. Its callback stays stored until TearDown.
    EXPECT_FALSE(backend.answerMessageBox(0));
}

}  // namespace
