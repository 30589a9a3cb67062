#include "engine/platform/KeyValueStore.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kBadSuffix = ".bad-";
constexpr int kMaxBadCopies = 100000;

struct FileRead {
    bool exists = false;
    std::optional<std::string> text;  // nullopt: it exists but could not be read
};

FileRead readFileText(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        return {};
    }
    if (!fs::is_regular_file(fs::status(path, ec))) {
        return {true, std::nullopt};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {true, std::nullopt};
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return {true, std::nullopt};
    }
    return {true, std::move(text)};
}

// Every value must be a boolean or an integer that fits an int; anything else makes the whole
// file unreadable rather than silently dropping part of the player's progress.
// The same type as KeyValueStore::Values.
using StoreValues = std::map<std::string, std::variant<int, bool>>;

std::optional<StoreValues> parseStore(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        return std::nullopt;
    }
    StoreValues values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_unsigned()) {
            const auto n = value.get<uint64_t>();
            if (n > static_cast<uint64_t>(INT_MAX)) {
                return std::nullopt;
            }
            values[key] = static_cast<int>(n);
        } else if (value.is_number_integer()) {
            const auto n = value.get<int64_t>();
            if (n < INT_MIN || n > INT_MAX) {
                return std::nullopt;
            }
            values[key] = static_cast<int>(n);
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// The value under `key` if it holds a T, else `fallback`.
template <typename T>
T valueOr(const StoreValues& values, const std::string& key, T fallback) {
    const auto it = values.find(key);
    const T* value = it == values.end() ? nullptr : std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

std::string serialize(const StoreValues& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&doc, &key](auto v) { doc[key] = v; }, value);
    }
    // Keys are the game's own ASCII names; replacing invalid UTF-8 keeps a stray key from
    // making the whole store unwritable.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store;
    return store;
}

std::string KeyValueStore::filePath() const {
    return m_dir.empty() ? std::string() : (fs::path(m_dir) / kFileName).string();
}

int KeyValueStore::getInteger(const std::string& key, int defaultValue) const {
    return valueOr(m_values, key, defaultValue);
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    return valueOr(m_values, key, defaultValue);
}

void KeyValueStore::setInteger(const std::string& key, int value) {
    m_values[key] = value;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    m_values[key] = value;
}

bool KeyValueStore::open(const std::string& saveDir) {
    m_dir = saveDir.empty() ? std::string(".") : saveDir;
    m_values.clear();
    m_lastGood.clear();
    m_unsaveable = false;
    return loadFromDisk();
}

bool KeyValueStore::loadFromDisk() {
    const std::string path = filePath();
    FileRead file = readFileText(path);
    if (!file.exists) {
        // A first run; a backup without its store is not brought back, since removing the
        // store is how a player starts over.
        return true;
    }
    if (file.text) {
        if (auto values = parseStore(*file.text)) {
            m_values = std::move(*values);
            m_lastGood = std::move(*file.text);
            return true;
        }
    }

    const bool keptAside = setAside(path);
    const std::string backupPath = path + kBackupSuffix;
    FileRead backup = readFileText(backupPath);
    if (backup.text) {
        if (auto values = parseStore(*backup.text)) {
            m_values = std::move(*values);
            m_lastGood = std::move(*backup.text);
            log("KeyValueStore: restored the last good copy %s", backupPath.c_str());
            return false;
        }
    }
    log("KeyValueStore: starting from defaults");
    if (!keptAside) {
        // Leave the unreadable file where it is rather than overwrite it on the next flush.
        m_unsaveable = true;
        log("KeyValueStore: nothing will be written this run");
    }
    return false;
}

bool KeyValueStore::setAside(const std::string& path) {
    for (int n = 1; n <= kMaxBadCopies; ++n) {
        const std::string candidate = path + kBadSuffix + std::to_string(n);
        std::error_code ec;
        if (fs::symlink_status(candidate, ec).type() != fs::file_type::not_found) {
            continue;
        }
        fs::rename(path, candidate, ec);
        if (ec) {
            log("KeyValueStore: %s cannot be read and cannot be set aside: %s", path.c_str(),
                ec.message().c_str());
            return false;
        }
        log("KeyValueStore: %s cannot be read; kept it as %s", path.c_str(), candidate.c_str());
        return true;
    }
    log("KeyValueStore: %s cannot be read and there is no free name to keep it under",
        path.c_str());
    return false;
}

bool KeyValueStore::flush() {
    if (!isOpen()) {
        return true;
    }
    if (m_unsaveable) {
        log("KeyValueStore: not flushed: the unreadable store could not be set aside");
        return false;
    }
    std::error_code ec;
    fs::create_directories(m_dir, ec);
    if (ec) {
        log("KeyValueStore: cannot create %s: %s", m_dir.c_str(), ec.message().c_str());
        return false;
    }
    const std::string path = filePath();
    const std::string text = serialize(m_values);
    std::string error;
    if (!m_lastGood.empty() && m_lastGood != text) {
        if (!writeFileAtomically(path + kBackupSuffix, m_lastGood, error)) {
            log("KeyValueStore: no backup kept: %s", error.c_str());
        }
    }
    if (!writeFileAtomically(path, text, error)) {
        log("KeyValueStore: flush failed: %s", error.c_str());
        return false;
    }
    m_lastGood = text;
    return true;
}

}  // namespace eng
