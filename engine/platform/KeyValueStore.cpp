#include "engine/platform/KeyValueStore.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileStoreMedium.h"
#include "engine/platform/KeyValueStoreFormat.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kBadSuffix = ".bad-";
constexpr int kMaxBadCopies = 100000;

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

void KeyValueStore::setMedium(StoreMedium* medium) {
    m_medium = medium;
}

StoreMedium& KeyValueStore::medium() const {
    return m_medium ? *m_medium : FileStoreMedium::instance();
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
    const auto it = m_values.find(key);
    if (it == m_values.end() || it->second != KeyValueStoreFormat::Value(value)) {
        m_values[key] = value;
        ++m_revision;
    }
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    const auto it = m_values.find(key);
    if (it == m_values.end() || it->second != KeyValueStoreFormat::Value(value)) {
        m_values[key] = value;
        ++m_revision;
    }
}

void KeyValueStore::remove(const std::string& key) {
    if (m_values.erase(key) != 0) {
        ++m_revision;
    }
}

void KeyValueStore::clear() {
    if (!m_values.empty()) {
        m_values.clear();
        ++m_revision;
    }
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
    StoreMedium::Read file = medium().read(path);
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
    StoreMedium::Read backup = medium().read(backupPath);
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
        if (medium().exists(candidate)) {
            continue;
        }
        std::string error;
        if (!medium().rename(path, candidate, error)) {
            if (medium().lastWriteFoundNoRoom()) {
                // A store too big to copy within the medium's room would block every write
                // for good: it is given up, and what could be read of it takes its place.
                medium().remove(path);
                log("KeyValueStore: %s cannot be read and is too big to keep a copy of; "
                    "dropped it",
                    path.c_str());
                return true;
            }
            log("KeyValueStore: %s cannot be read and cannot be set aside: %s", path.c_str(),
                error.c_str());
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
    // Held writes leave the changes unflushed, so they are written once the hold ends.
    if (m_writesHeld) {
        return true;
    }
    m_flushedRevision = m_revision;
    if (!isOpen()) {
        return true;
    }
    if (m_unsaveable) {
        log("KeyValueStore: not flushed: the unreadable store could not be set aside");
        return false;
    }
    std::string error;
    if (!medium().prepare(m_dir, error)) {
        log("KeyValueStore: cannot create %s: %s", m_dir.c_str(), error.c_str());
        return false;
    }
    const std::string path = filePath();
    const std::string text = KeyValueStoreFormat::serialize(m_values);
    if (!m_lastGood.empty() && m_lastGood != text) {
        if (!medium().write(path + kBackupSuffix, m_lastGood, error)) {
            log("KeyValueStore: no backup kept: %s", error.c_str());
        }
    }
    if (!medium().write(path, text, error)) {
        log("KeyValueStore: flush failed: %s", error.c_str());
        return false;
    }
    m_lastGood = text;
    return true;
}

}  // namespace eng
