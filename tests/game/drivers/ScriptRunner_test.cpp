/*
 * Feeds short text scripts to the runner and checks their effect on a bare scene: which buttons
 * fire, which status comes back and what is printed. A test adds buttons or opens a dialog, calls
 * run(), then reads the presses, the dump lines in `out` or the error text in `err`. Those three
 * live in the fixture and keep growing from one run() to the next within a test. The last test
 * needs no scene and checks only how a JSON value becomes one line of text.
 */
#include "game/drivers/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/input/TouchButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppDelegate.h"
#include "game/drivers/GameLoop.h"
#include "game/drivers/StateDump.h"
#include "support/AppTestFixture.h"

namespace {

class ScriptRunnerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        m_scene = scene;
        eng::Director::instance().runWithScene(scene);
    }

    // A 100x40 button centred at (x, y) whose touch-up-inside counts in `presses`.
    eng::TouchButton* addButton(const std::string& caption, float x, float y) {
        eng::Node* background = eng::Node::create();
        background->setContentSize({100, 40});
        eng::TouchButton* button = eng::TouchButton::create(background);
        button->setCaption(caption);
        button->setPosition(x, y);
        button->onTouchUpInside([this, caption](eng::TouchButton*) { presses.push_back(caption); });
        m_scene->addChild(button);
        return button;
    }

    // Runs a script; returns the exit status.
    int run(const std::string& script) {
        GameLoop loop(*m_backend, nullptr);
        ScriptRunner runner(loop, *m_backend, m_platform->recorder(), out, err);
        std::istringstream in(script);
        return runner.run(in);
    }

    eng::RefPtr<eng::Scene> m_scene;
    std::vector<std::string> presses;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScriptRunnerTest, PressFindsTheFirstTouchableControlByCaption) {
    eng::TouchButton* hidden = addButton("Play", 100, 100);
    hidden->setVisible(false);
    eng::TouchButton* disabled = addButton("Play", 300, 100);
    disabled->setEnabled(false);
    addButton("Play", 500, 100);
    addButton("  MORE   \n  GAMES   ", 700, 100);
    addButton("Play", 900, 100);

    // The hidden button at 100 and the disabled one at 300 are passed over; of the two left, the
    // one at 500 was added before the one at 900.
    EXPECT_EQ(ScriptRunner::findControl("Play")->position(), eng::Vec2(500, 100));
    // Exact captions first; blanks around each line may be left out.
    EXPECT_EQ(ScriptRunner::findControl("  MORE   \n  GAMES   ")->position(), eng::Vec2(700, 100));
    EXPECT_EQ(ScriptRunner::findControl("MORE\nGAMES")->position(), eng::Vec2(700, 100));
    EXPECT_EQ(ScriptRunner::findControl("MOREGAMES"), nullptr);
    EXPECT_EQ(ScriptRunner::findControl("play"), nullptr);

    // The doubled backslash puts a backslash and an n into the script, because a real line break
    // would end the command. The presses hold the caption with all its blanks, which proves that
    // the trimmed form reached the same button.
    EXPECT_EQ(run("frames 1\npress Play\npress MORE\\nGAMES\n"), 0) << err.str();
    EXPECT_EQ(presses, (std::vector<std::string>{"Play", "  MORE   \n  GAMES   "}));
}

TEST_F(ScriptRunnerTest, TouchesDriveControlsAndReleaseOutsideDoesNotFire) {
    addButton("Go", 200, 200);
    // The button covers 150..250 by 180..220. The tap fires, the release at (600, 600) does not,
    // and the release at (210, 210) does, so two presses are expected.
    EXPECT_EQ(
        run("tap 200 200\ndown 190 195\nmove 600 600\nup 600 600\ndown 200 200\nup 210 210\n"), 0)
        << err.str();
    EXPECT_EQ(presses, (std::vector<std::string>{"Go", "Go"}));
}

TEST_F(ScriptRunnerTest, FailuresStopWithTheirStatusAndNameTheLine) {
    addButton("Play", 500, 100);
    struct Case {
        const char* script;
        int status;
        const char* mentions;
    };
    const Case cases[] = {
        {"frames 1\n\n# note\nfrobnicate 3\nquit\n", 2, "script line 4: 'frobnicate 3'"},
        {"press Bestiary\n", 3, "script line 1: 'press Bestiary'"},
        {"dialog 0\n", 3, "no native dialog"},
        {"quit\npress Nothing\n", 0, ""},
    };
    for (const Case& c : cases) {
        // The stream still holds the previous case's message, which could otherwise satisfy this
        // one.
        err.str("");
        EXPECT_EQ(run(c.script), c.status) << c.script;
        EXPECT_NE(err.str().find(c.mentions), std::string::npos) << err.str();
    }
}

TEST_F(ScriptRunnerTest, DialogsAreAnsweredByButton) {
    int answer = -1;
    m_headless->showMessageBox({"Selling turret", "Sure?", {"Yes", "No"}},
                               [&](int button) { answer = button; });
    EXPECT_EQ(run("dump\ndialog 1\ndump\n"), 0) << err.str();
    EXPECT_EQ(answer, 1);
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(nlohmann::json::parse(first)["dialog"]["buttons"], nlohmann::json({"Yes", "No"}));
    EXPECT_TRUE(nlohmann::json::parse(second)["dialog"].is_null());
    // A button the dialog does not have.
    m_headless->showMessageBox({"t", "m", {"OK"}}, [](int) {});
    EXPECT_EQ(run("dialog 2\n"), 3);
}

TEST_F(ScriptRunnerTest, BackgroundStopsFramesUntilForeground) {
    const AppDelegate delegate;
    EXPECT_EQ(run("frames 3\nbackground\nframes 5\nforeground\nframes 2\ndump\n"), 0);
    // 3 + 2 frames: the five asked for in the background do not advance the count.
    EXPECT_EQ(nlohmann::json::parse(out.str())["frame"], 5);
}

TEST_F(ScriptRunnerTest, DumpIsOneLineWithControlsInDrawingOrder) {
    // B is added first, but its higher z-order draws it last, so it must come second in the dump.
    addButton("B", 300, 100)->setZOrder(1);
    addButton("A\nline", 100, 100);
    m_headless->playEffect("x.ogg", 1, 0, 1);
    m_platform->sendAnalytics("logged", "Use Meteor", {{"Meteors Left", "2"}});
    EXPECT_EQ(run("dump\ndump\n"), 0);
    const std::string text = out.str();
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    const auto first = nlohmann::json::parse(text.substr(0, text.find('\n')));
    ASSERT_EQ(first["controls"].size(), 2u);
    EXPECT_EQ(first["controls"][0]["caption"], "A\nline");
    EXPECT_EQ(first["controls"][0]["kind"], "TouchButton");
    // The dump gives the lowest corner, not the centre: 100 - 100 / 2 = 50 and 100 - 40 / 2 = 80.
    EXPECT_EQ(first["controls"][0]["x"], 50);
    EXPECT_EQ(first["controls"][0]["y"], 80);
    EXPECT_EQ(first["controls"][0]["w"], 100);
    EXPECT_EQ(first["controls"][0]["h"], 40);
    EXPECT_EQ(first["controls"][0]["enabled"], true);
    EXPECT_EQ(first["controls"][1]["caption"], "B");
    EXPECT_EQ(first["events"]["sounds"].size(), 1u);
    EXPECT_EQ(
        first["events"]["analytics"],
        nlohmann::json::parse(
            R"([{"kind": "logged", "name": "Use Meteor", "params": {"Meteors Left": "2"}}])"));
    // Events are reported once.
    const auto second = nlohmann::json::parse(text.substr(text.find('\n') + 1));
    EXPECT_TRUE(second["events"]["sounds"].empty());
    EXPECT_TRUE(second["events"]["analytics"].empty());
    for (const char* key : {"frame", "visibleSize", "guiScale", "scene", "sceneType",
                            "previousSceneType", "soundEnabled", "musicEnabled", "music",
                            "controls", "labels", "window", "dialog", "level", "events"}) {
        EXPECT_TRUE(first.contains(key)) << key;
    }
    EXPECT_TRUE(first["level"].is_null());
    EXPECT_TRUE(first["scene"].is_null());  // a bare engine scene has no content layer
}

TEST(StateDumpLine, UsesFamiliarSpacingAndStaysOnOneLine) {
    // The keys must come out as inserted, b before a, and the line break inside the string must
    // stay escaped.
    StateDump::Json value = {{"b", 1}, {"a", {1.5, "x\ny"}}, {"c", nullptr}};
    EXPECT_EQ(StateDump::toLine(value), R"({"b": 1, "a": [1.5, "x\ny"], "c": null})");
    EXPECT_EQ(StateDump::number(3.f), StateDump::Json(3));
    // JSON numbers compare equal across integer and floating types, so the type needs its own
    // check.
    EXPECT_TRUE(StateDump::number(3.f).is_number_integer());
    // 0.1f widened to double is about 0.100000001, so a plain conversion would fail here.
    EXPECT_EQ(StateDump::number(0.1f), StateDump::Json(0.1));
}

}  // namespace
