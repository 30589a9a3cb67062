#pragma once
// The key-value store's texts in the page's local storage: a name is a key. Storage that is off
// (private modes, blocked cookies) or full fails the write, which the store reports; the game
// then runs on what it has in memory, and for the watched key (the store itself) the page says
// once that progress is not kept.
//
// Other tabs of the same game share the storage. A key this page has read or written is not
// overwritten once its text there is no longer the one this page knows: another tab wrote a
// newer one, and this page's older progress must not replace it. Keys it never touched (other
// keys beside the store) are left to whoever uses them.

#include <map>
#include <optional>
#include <string>

#include "engine/platform/StoreMedium.h"

namespace eng {

class LocalStorageMedium final : public StoreMedium {
public:
    // Failures to read or write `key` are told to the page.
    void watch(const std::string& key) { m_watched = key; }

    Read read(const std::string& key) const override;
    bool exists(const std::string& key) const override;
    bool write(const std::string& key, const std::string& text, std::string& error) override;
    bool remove(const std::string& key, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;
    // Keys need nothing made first.
    bool prepare(const std::string&, std::string&) override { return true; }
    bool lastWriteFoundNoRoom() const override { return m_noRoom; }

private:
    void tell(const std::string& key, const char* kind) const;

    std::string m_watched;
    // The text of each key as this page last read or wrote it (nullopt: missing).
    mutable std::map<std::string, std::optional<std::string>> m_known;
    bool m_noRoom = false;
};

}  // namespace eng
