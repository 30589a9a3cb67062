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
constexpr int kKeptBadCopies = 10;
// A log line names this many rejected keys at most.
constexpr size_t kListedKeys = 10;

using StoreValues = KeyValueStoreFormat::Values;

// The value under `key` if it holds a T, else `fallback`.
template <typename T>
T valueOr(const StoreValues& values, const std::string& key, T fallback) {
    // get_if gives null for the other type, so a stored true read as an int yields the fallback,
    // not 1.
    const auto it = values.find(key);
    const T* value = it == values.end() ? nullptr : std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

std::string listed(const std::vector<std::string>& keys) {
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kListedKeys; ++i) {
        out += i == 0 ? "" : ", ";
        out += keys[i].substr(0, 80);
    }
    if (keys.size() > kListedKeys) {
        out += " and " + std::to_string(keys.size() - kListedKeys) + " more";
    }
    return out;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store;
    return store;
}

// Nothing is reloaded: m_values and m_lastGood stay as they are, so set the medium before open()
// to load and save in the same place.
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
    // An empty m_dir means memory only, so an empty argument becomes the current directory.
    m_dir = saveDir.empty() ? std::string(".") : saveDir;
    m_values.clear();
    // Bytes from an earlier directory must not become the backup in this one.
    m_lastGood.clear();
    m_unsaveable = false;
    return loadFromDisk();
}

bool KeyValueStore::loadFromDisk() {
    const std::string path = filePath();
    StoreMedium::Read file = medium().read(path);
    if (!file.exists) {
        // A first run, or a crash after a damaged store was set aside and before the restored
        // copy was written: the last good copy, if there is one, is the player's progress.
        restoreBackup(path);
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
    // A partly good store keeps its name until its sound values replace it, so there is no
    // moment without a store; a damaged one is moved, and the backup written in its place.
    if (!setAside(path, parsed.readable ? file.text : std::nullopt)) {
        // Leave the unreadable file where it is rather than overwrite it on the next flush.
        m_unsaveable = true;
        log("KeyValueStore: nothing will be written this run");
    }
    if (parsed.readable) {
        keepSoundValues(path, std::move(parsed));
    } else if (!restoreBackup(path)) {
        log("KeyValueStore: starting from defaults");
    }
    return false;
}

bool KeyValueStore::restoreBackup(const std::string& path) {
    const std::string backupPath = path + kBackupSuffix;
    StoreMedium::Read backup = medium().read(backupPath);
    if (!backup.text) {
        return false;
    }
    KeyValueStoreFormat::Parsed restored = KeyValueStoreFormat::parse(*backup.text);
    if (!restored.whole()) {
        return false;
    }
    m_values = std::move(restored.values);
    log("KeyValueStore: restored the last good copy %s", backupPath.c_str());
    // Written as the store before the game goes on, so that a crash from here on finds it.
    if (!m_unsaveable) {
        std::string error;
        if (!medium().prepare(m_dir, error) || !medium().write(path, *backup.text, error)) {
            log("KeyValueStore: the restored copy could not be written yet: %s", error.c_str());
        }
    }
    m_lastGood = std::move(*backup.text);
    return true;
}

void KeyValueStore::keepSoundValues(const std::string& path, KeyValueStoreFormat::Parsed parsed) {
    // The file is kept aside as it was, so nothing is lost for good, and the values that read
    // are written back at once: a crash before the next flush must not take them away.
    m_values = std::move(parsed.values);
    log("KeyValueStore: kept %zu values of %s; %s read as defaults", m_values.size(), path.c_str(),
        listed(parsed.rejectedKeys).c_str());
    flush();
}

std::string KeyValueStore::badCopyName(const std::string& path, int n) {
    return path + kBadSuffix + std::to_string(n);
}

bool KeyValueStore::setAside(const std::string& path, const std::optional<std::string>& text) {
    // The newest copy is always .bad-1; older ones move up a number and the oldest of
    // kKeptBadCopies goes, so damaged starts never pile up files or run out of names.
    std::string error;
    for (int n = kKeptBadCopies; n >= 1; --n) {
        const std::string from = badCopyName(path, n);
        if (!medium().exists(from)) {
            continue;
        }
        const bool moved = n == kKeptBadCopies
                               ? medium().remove(from, error)
                               : medium().rename(from, badCopyName(path, n + 1), error);
        if (!moved) {
            log("KeyValueStore: cannot make room for a bad copy: %s", error.c_str());
        }
    }
    // Copies numbered past the limit (left by older versions, which kept every one) go too.
    for (int n = kKeptBadCopies + 1; medium().exists(badCopyName(path, n)); ++n) {
        if (!medium().remove(badCopyName(path, n), error)) {
            break;
        }
    }
    const std::string candidate = badCopyName(path, 1);
    // A text in hand is copied; otherwise the file itself is moved.
    const bool kept = medium().exists(candidate) ? false
                      : text                     ? medium().write(candidate, *text, error)
                                                 : medium().rename(path, candidate, error);
    if (!kept && medium().lastWriteFoundNoRoom()) {
        // A store too big to copy within the medium's room would block every write for good:
        // it is given up, and what could be read of it takes its place.
        medium().remove(path, error);
        log("KeyValueStore: %s cannot be read and is too big to keep a copy of; dropped it",
            path.c_str());
        return true;
    }
    if (!kept) {
        log("KeyValueStore: %s cannot be read and cannot be set aside: %s", path.c_str(),
            error.empty() ? "its name is taken" : error.c_str());
        return false;
    }
    log("KeyValueStore: %s cannot be read; kept it as %s", path.c_str(), candidate.c_str());
    return true;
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
