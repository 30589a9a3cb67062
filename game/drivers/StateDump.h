#pragma once
// The game's state as one JSON object, for `dump` in scripts. Key names are a contract with
// tools outside the game: add keys, never rename them. A key that does not apply is null.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Backend.h"
#include "game/shell/QBDumpSources.h"

namespace eng {
class Control;
}
class PlatformRecorder;

class StateDump {
public:
    using Json = QBDumpSources::Json;
    using Detail = QBDumpSources::Detail;

    // Parts of the state owned by later subsystems report themselves through these (the game
    // sets them through QBDumpSources); an unset provider (or one returning null) gives null.
    using Provider = QBDumpSources::Provider;
    using LevelProvider = QBDumpSources::LevelProvider;
    static void setLevelProvider(LevelProvider provider);
    static void setWindowProvider(Provider provider);

    // `recorder`: where sounds, analytics and the open dialog are recorded (the headless
    // platform's); nullptr reports empty events and no dialog. Takes the recorded events, so
    // each dump lists what happened since the previous one.
    static Json capture(PlatformRecorder* recorder, Detail detail = Detail::Full);
    // The dump's "level" value alone (null outside a battle); takes no events.
    static Json level(Detail detail = Detail::Full);

    // The visible controls (enabled or not) and the texts of the visible labels of the running
    // scene, each in drawing order.
    struct Shown {
        std::vector<eng::Control*> controls;
        std::vector<std::string> labels;
    };
    static Shown shown();
    // Every visible control of the running scene (enabled or not), in drawing order.
    static std::vector<eng::Control*> visibleControls();
    // The texts of the visible labels of the running scene, in drawing order.
    static std::vector<std::string> visibleLabels();

    static Json dialogJson(const eng::MessageBox& box);

    // One line in the familiar spacing ({"key": value, ...}), keys in the order captured.
    static std::string toLine(const Json& value);
    // Whole numbers as integers (3, not 3.0), others as they are.
    static Json number(float value);
};
