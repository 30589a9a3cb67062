/*
 * Gathers a snapshot of the running game as JSON and can write such a value as one line of text. A
 * capture walks the running scene once for controls and labels, takes the recorder's events if
 * there is a recorder, then combines them with settings, music, window and level in one object.
 * The class holds no data: providers are handed to QBDumpSources, and the window and level values
 * are asked of it again for each dump.
 */
#include "game/drivers/StateDump.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/input/Control.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/drivers/PlatformRecorder.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBScene.h"
#include "game/shell/QBSoundManager.h"

namespace {

using Json = StateDump::Json;

Json orNull(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}

// The box is in world coordinates, so a control inside a moved or scaled parent is reported where
// it ends up, with x and y at the box's minimum corner. The list of pairs with string keys makes
// nlohmann::json build an object, not an array.
Json controlJson(const eng::Control& control) {
    const eng::Rect box = control.worldBoundingBox();
    return {
        {"kind", control.kind()},
        {"caption", control.caption()},
        {"tag", control.tag()},
        {"x", StateDump::number(box.minX())},
        {"y", StateDump::number(box.minY())},
        {"w", StateDump::number(box.size.width)},
        {"h", StateDump::number(box.size.height)},
        {"enabled", control.isEnabled()},
    };
}

}  // namespace

void StateDump::setLevelProvider(LevelProvider provider) {
    QBDumpSources::setLevelProvider(std::move(provider));
}

StateDump::Json StateDump::level(Detail detail) {
    return QBDumpSources::level(detail);
}

void StateDump::setWindowProvider(Provider provider) {
    QBDumpSources::setWindowProvider(std::move(provider));
}

namespace {

// Every node of the running scene that is drawn, in drawing order.
void forEachShownNode(const std::function<void(eng::Node*)>& each) {
    // With no running scene nothing is visited, and the lists built from this walk stay empty.
    if (eng::Scene* scene = eng::Director::instance().runningScene()) {
        scene->forEachVisibleInDrawingOrder(each);
    }
}

}  // namespace

// Puts a node in one list at most: the control test comes first, so a node that was both would
// count as a control. Controls are plain pointers that keep nothing alive, to be used while their
// nodes exist; the label texts are copies.
StateDump::Shown StateDump::shown() {
    // One walk for both: the built-in player takes a dump every few frames.
    Shown shown;
    forEachShownNode([&](eng::Node* node) {
        if (auto* control = dynamic_cast<eng::Control*>(node)) {
            shown.controls.push_back(control);
        } else if (auto* label = dynamic_cast<eng::Label*>(node)) {
            shown.labels.push_back(label->string());
        }
    });
    return shown;
}

std::vector<eng::Control*> StateDump::visibleControls() {
    return shown().controls;
}

std::vector<std::string> StateDump::visibleLabels() {
    return shown().labels;
}

Json StateDump::dialogJson(const eng::MessageBox& box) {
    return {{"title", box.title}, {"message", box.message}, {"buttons", box.buttons}};
}

Json StateDump::capture(PlatformRecorder* recorder, Detail detail) {
    eng::Director& director = eng::Director::instance();
    QBAppSettings* settings = QBAppSettings::instance();
    const eng::Size size = QBAppSettings::visibleSize();
    const QBScene* content = QBScene::contentOf(director.runningScene());

    Shown nodes = shown();
    Json controls = Json::array();
    for (const eng::Control* control : nodes.controls) {
        controls.push_back(controlJson(*control));
    }

    // These start as arrays so that a dump without a recorder shows [] for them, where a default
    // Json would print null. The dialog starts as null, which is its value when none is open.
    Json sounds = Json::array();
    Json analytics = Json::array();
    Json urls = Json::array();
    Json dialog = nullptr;
    if (recorder) {
        PlatformRecorder::Events events = recorder->takeEvents();
        sounds = events.sounds;
        urls = events.urls;
        for (const auto& event : events.analytics) {
            // Three pairs with string keys, so each event is appended as one object.
            analytics.push_back(
                {{"kind", event.kind}, {"name", event.name}, {"params", event.params}});
        }
        if (const auto& box = recorder->openDialog()) {
            dialog = dialogJson(*box);
        }
    }

    // Keys in this order (Json is ordered); tools read them by name. The parts built above are
    // moved in: a dump is taken every few frames by the built-in player.
    return {
        {"frame", director.frameCount()},
        {"visibleSize", Json::array({number(size.width), number(size.height)})},
        {"guiScale", number(QBAppSettings::guiScale())},
        {"scene", content ? Json(content->className()) : Json(nullptr)},
        {"sceneType", static_cast<int>(settings->currentSceneType())},
        {"previousSceneType", static_cast<int>(settings->previousSceneType())},
        {"soundEnabled", settings->soundEnabled()},
        {"musicEnabled", settings->musicEnabled()},
        {"fasterSpeeds", settings->fasterSpeeds()},
        {"calmMotion", settings->calmMotion()},
        {"colourAid", settings->colourAid()},
        {"largeTouch", settings->largeTouch()},
        {"music", orNull(QBSoundManager::instance()->currentMusic())},
        {"controls", std::move(controls)},
        {"labels", std::move(nodes.labels)},
        {"window", QBDumpSources::window()},
        {"dialog", std::move(dialog)},
        {"level", level(detail)},
        {"events",
         {{"sounds", std::move(sounds)},
          {"analytics", std::move(analytics)},
          {"urls", std::move(urls)}}},
    };
}

StateDump::Json StateDump::number(float value) {
    return QBDumpSources::number(value);
}

// Recurses through objects and arrays to put a space after each colon and comma: {"a":[1,2]} is
// written {"a": [1, 2]}, and empty ones give {} and []. In a plain string value, invalid UTF-8 is
// replaced instead of throwing.
std::string StateDump::toLine(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        const char* separator = "";
        for (const auto& [key, item] : value.items()) {
            // The key goes through dump() for its quotes and escapes. The separator is empty
            // before the first item only, so no comma leads or trails.
            out += separator + Json(key).dump() + ": " + toLine(item);
            separator = ", ";
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        const char* separator = "";
        for (const auto& item : value) {
            out += separator + toLine(item);
            separator = ", ";
        }
        return out + "]";
    }
    // Strings are escaped (line breaks included), so the result stays on one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
