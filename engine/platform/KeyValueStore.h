#pragma once
// The persistent key-value store: integers and booleans by key, kept in memory and written as a
// whole to "store.json" (a flat JSON object) in the save directory by flush().
//
// Writes are atomic: the new store goes to a temporary file that is synced and renamed over the
// old one, so a crash at any moment leaves either the old or the new file whole. Each successful
// flush also keeps the previous good store as "store.json.bak".
//
// A store file that is not whole is kept aside as "store.json.bad-1" (earlier copies move up to
// -2 ... -10; older ones are removed) and the store logs what it did; where the medium has no
// room for that copy (a page's quota), the file is dropped instead. When the file is a JSON
// object with some values of the wrong type or out of range, its sound values are kept and
// written back at once; when it is not readable at all (not JSON, not an object, larger than a
// store can be, or an object without one usable value), the last good copy is loaded and
// written as the store before open() returns. A start that finds no store but a good backup
// (a crash in the middle of that recovery) goes on from the backup.
//
// Without open() the store lives in memory only and flush() writes nothing.
//
// The texts go to files unless another medium is set (a browser's local storage): the names
// are then the same paths, used as that medium's keys.

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/KeyValueStoreFormat.h"
#include "engine/platform/StoreMedium.h"

namespace eng {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "store.json";

    static KeyValueStore& instance();

    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Replaces the contents with the store kept in `saveDir` (created on the first flush).
    // Returns false if a file that is not whole had to be set aside.
    bool open(const std::string& saveDir);
    // Where open() and flush() read and write from now on; nullptr: files. Not owning.
    void setMedium(StoreMedium* medium);
    bool isOpen() const { return !m_dir.empty(); }
    const std::string& directory() const { return m_dir; }
    std::string filePath() const;

    // A key that is missing or holds the other type gives the default.
    int getInteger(const std::string& key, int defaultValue = 0) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    bool contains(const std::string& key) const { return m_values.count(key) != 0; }
    void remove(const std::string& key);
    void clear();
    size_t size() const { return m_values.size(); }

    // Every value at once: a replay runs on a copy of the store and puts the real one back.
    const KeyValueStoreFormat::Values& values() const { return m_values; }
    void replaceValues(KeyValueStoreFormat::Values values) {
        m_values = std::move(values);
        ++m_revision;
    }
    // While held, flush() writes nothing (and says it did): what a replay does to the store
    // reaches the medium only if the replay is kept.
    void holdWrites(bool held) { m_writesHeld = held; }
    bool writesHeld() const { return m_writesHeld; }
    // The medium the store writes to (files unless another was set), for texts kept beside it.
    StoreMedium& storeMedium() const { return medium(); }

    // Writes the whole store; false (logged) when it could not be written, in which case the
    // file on disk is left as it was. In memory-only mode it returns true.
    bool flush();
    // A value changed since the last flush was tried (whether or not it was written), for a
    // platform that writes soon after a change rather than only at the moments that flush.
    bool hasUnflushedChanges() const { return m_revision != m_flushedRevision; }

private:
    using Values = KeyValueStoreFormat::Values;

    StoreMedium& medium() const;
    bool loadFromDisk();
    bool restoreBackup(const std::string& path);
    void keepSoundValues(const std::string& path, KeyValueStoreFormat::Parsed parsed);
    bool setAside(const std::string& path, const std::optional<std::string>& text);
    static std::string badCopyName(const std::string& path, int n);

    StoreMedium* m_medium = nullptr;
    std::string m_dir;
    Values m_values;
    // The bytes of the store file on disk when it is known to be good, to keep as the backup.
    std::string m_lastGood;
    // Set when an unreadable store could not be moved aside: writing would destroy it.
    bool m_unsaveable = false;
    // Counts the changes to m_values; the count the last flush saw.
    unsigned m_revision = 0;
    unsigned m_flushedRevision = 0;
    bool m_writesHeld = false;
};

}  // namespace eng
