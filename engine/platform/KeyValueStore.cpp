#include "engine/platform/KeyValueStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeyValueStoreFormat.h"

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

using StoreValues = KeyValueStoreFormat::Values;

// The value under `key` if it holds a T, else `fallback`.
template <typename T>
T valueOr(const StoreValues& values, const std::string& key, T fallback) {
    const auto it = values.find(key);
    const T* value = it == values.end() ? nullptr : std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& key : keys) {
        out += out.empty() ? "" : ", ";
        out += key;
    }
    return out;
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
    KeyValueStoreFormat::Parsed parsed;
    if (file.text) {
        parsed = KeyValueStoreFormat::parse(*file.text);
        if (parsed.whole()) {
            m_values = std::move(parsed.values);
            m_lastGood = std::move(*file.text);
            return true;
        }
    }
    if (parsed.readable) {
        return keepSoundValues(path, std::move(parsed));
    }

    const bool keptAside = setAside(path);
    const std::string backupPath = path + kBackupSuffix;
    FileRead backup = readFileText(backupPath);
    if (backup.text) {
        if (auto restored = KeyValueStoreFormat::parse(*backup.text); restored.whole()) {
            m_values = std::move(restored.values);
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

bool KeyValueStore::keepSoundValues(const std::string& path, KeyValueStoreFormat::Parsed parsed) {
    // The file is kept aside as it was, so nothing is lost for good, and the values that read
    // are written back at once: a crash before the next flush must not take them away.
    const bool keptAside = setAside(path);
    m_values = std::move(parsed.values);
    log("KeyValueStore: kept %zu values of %s; %s read as defaults", m_values.size(), path.c_str(),
        joined(parsed.rejectedKeys).c_str());
    if (!keptAside) {
        m_unsaveable = true;
        log("KeyValueStore: nothing will be written this run");
        return false;
    }
    flush();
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
    const std::string text = KeyValueStoreFormat::serialize(m_values);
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
