/*
 * Reads the deployment's service settings from a JSON file into a QBServicesConfig. load() fetches
 * the text under a size limit and parse() checks it, filling the named text fields from a table
 * and the networks by whatever names the file uses. The result is all or nothing: the first wrong
 * value ends the reading with a problem text, and no half-filled config is handed out. Problem
 * texts about a setting give its name and not its value.
 */
#include "game/services/QBServicesConfig.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/OutsideFile.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "services.json";

// Fields are read by a table, so a new setting is one line.
struct TextField {
    const char* section;  // nullptr: at the top level
    const char* name;
    // A pointer to the member to fill, which lets readText() serve all the fields with one piece
    // of code.
    std::string QBServicesConfig::*member;
};

// A name in the file that is not listed here is passed over without a problem, so a misspelt
// setting looks the same as an absent one.
const TextField kTextFields[] = {
    {nullptr, "storePage", &QBServicesConfig::storePage},
    {nullptr, "iconPicture", &QBServicesConfig::iconPicture},
    {nullptr, "ratingPage", &QBServicesConfig::ratingPage},
    {nullptr, "shareTwitter", &QBServicesConfig::shareTwitter},
    {nullptr, "shareFacebook", &QBServicesConfig::shareFacebook},
    {"moreGames", "location", &QBServicesConfig::moreGamesLocation},
    {"moreGames", "page", &QBServicesConfig::moreGamesPage},
    {"kit", "customSecret", &QBServicesConfig::customSecret},
    {"kit", "gameTitle", &QBServicesConfig::gameTitle},
    {"kit", "gameKey", &QBServicesConfig::gameKey},
    {"kit", "environmentKey", &QBServicesConfig::environmentKey},
    {"kit", "consumerKey", &QBServicesConfig::consumerKey},
    {"kit", "consumerSecret", &QBServicesConfig::consumerSecret},
};

std::string where(const char* section, const std::string& name) {
    return section ? std::string(section) + "." + name : name;
}

// The object `name` of `json`, null when absent; an error when it is there but no object.
bool section(const Json& json, const char* name, const Json*& out, std::string& problem) {
    // Cleared first, because an absent section is a success too: callers tell it from a present
    // one by the null pointer.
    out = nullptr;
    const auto it = json.find(name);
    if (it == json.end()) {
        return true;
    }
    if (!it->is_object()) {
        problem = std::string(name) + " is not an object";
        return false;
    }
    out = &*it;
    return true;
}

bool readText(const Json& json, const TextField& field, QBServicesConfig& config,
              std::string& problem) {
    const Json* in = &json;
    if (field.section && !section(json, field.section, in, problem)) {
        return false;
    }
    // The section is absent, so the field keeps its default, just as when only the name is absent.
    if (!in) {
        return true;
    }
    const auto it = in->find(field.name);
    if (it == in->end()) {
        return true;
    }
    // Tested first because get<std::string>() throws on another type. A JSON null is not a string
    // either, so a setting is left out by omitting it, not by writing null.
    if (!it->is_string()) {
        // Gives, for example, "kit.gameKey is not a string", or just "storePage is not a string"
        // at the top level.
        problem = where(field.section, field.name) + " is not a string";
        return false;
    }
    config.*field.member = it->get<std::string>();
    return true;
}

bool readNetworks(const Json& json, QBServicesConfig& config, std::string& problem) {
    const Json* networks = nullptr;
    if (!section(json, "networks", networks, problem)) {
        return false;
    }
    if (!networks) {
        return true;
    }
    for (const auto& [name, keys] : networks->items()) {
        if (!keys.is_object()) {
            problem = "networks." + name + " is not an object";
            return false;
        }
        // The entry is made before its keys are read, so a network written as an empty object
        // still appears in the config, with no keys.
        QBServicesConfig::Keys& out = config.networks[name];
        for (const auto& [key, value] : keys.items()) {
            if (!value.is_string()) {
                problem = "networks." + name + "." + key + " is not a string";
                return false;
            }
            out[key] = value.get<std::string>();
        }
    }
    return true;
}

}  // namespace

QBServicesConfig::Loaded QBServicesConfig::parse(const std::string& text) {
    Loaded loaded;
    loaded.found = true;
    // Blank text would fail as JSON anyway; testing it first gives the clearer problem "empty".
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        loaded.problem = "empty";
        return loaded;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        loaded.problem = "not JSON";
        return loaded;
    }
    // Text such as [] is valid JSON, and looking up names in it finds nothing, so without this
    // test it would pass as a file with no settings.
    if (!json.is_object()) {
        loaded.problem = "not a JSON object";
        return loaded;
    }
    // Filled apart from the result and moved in only after every check has passed, so a problem in
    // the networks also drops the text fields read before them.
    QBServicesConfig config;
    std::string problem;
    for (const TextField& field : kTextFields) {
        if (!readText(json, field, config, problem)) {
            loaded.problem = problem;
            return loaded;
        }
    }
    if (!readNetworks(json, config, problem)) {
        loaded.problem = problem;
        return loaded;
    }
    loaded.config = std::move(config);
    return loaded;
}

QBServicesConfig::Loaded QBServicesConfig::load(const std::string& path) {
    // Only a regular file of a sane size: a folder, a FIFO or a device at the name must neither
    // stop nor hang the start-up.
    eng::OutsideFile file = eng::OutsideFile::read(path, eng::OutsideFile::kMaxSettingsBytes);
    switch (file.status) {
        case eng::OutsideFile::Status::Missing:
            // A missing file is reported without a problem text, unlike one that is there but
            // refused, which is marked as found and says why.
            return {};
        case eng::OutsideFile::Status::Refused: {
            Loaded loaded;
            loaded.found = true;
            loaded.problem = "cannot be read: " + file.problem;
            return loaded;
        }
        case eng::OutsideFile::Status::Read:
            break;
    }
    return parse(file.text);
}

std::string QBServicesConfig::defaultPath(const std::string& saveDir) {
    // The path's / operator adds a separator only where the folder's name does not already end in
    // one.
    return (std::filesystem::path(saveDir) / kFileName).string();
}
