/*
 * Keeps texts in the page's local storage through the ow_js_storage calls, with m_known
 * remembering what this page last saw under each key. Reads, successful writes and removals update
 * that memory, and a write first compares it with the storage's present text. Failed reads and
 * writes go through tell, which passes on only those of the watched key.
 */
#include "backends/web/LocalStorageMedium.h"

#include <cstdlib>
#include <memory>

#include "backends/web/WebScript.h"

namespace eng {

namespace {
constexpr int kFound = 1;
constexpr int kUnreadable = -1;
constexpr int kWritten = 1;
constexpr int kOverQuota = -1;

// What local storage holds under `key` now, as StoreMedium reads it.
StoreMedium::Read fetch(const std::string& key) {
    int state = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(ow_js_storage_get(key.c_str(), &state),
                                                           &std::free);
    // Unreadable is reported as existing without text, which read() tells apart from a missing
    // key.
    if (state == kUnreadable) {
        return {true, std::nullopt};
    }
    if (state != kFound || !text) {
        return {};
    }
    return {true, std::string(text.get())};
}
}  // namespace

StoreMedium::Read LocalStorageMedium::read(const std::string& key) const {
    Read text = fetch(key);
    if (text.exists && !text.text) {
        tell(key, "off");
    } else {
        // Not reached for an unreadable key, so the last text known still guards the next write.
        m_known[key] = text.text;
    }
    return text;
}

bool LocalStorageMedium::exists(const std::string& key) const {
    return ow_js_storage_has(key.c_str()) != 0;
}

bool LocalStorageMedium::write(const std::string& key, const std::string& text,
                               std::string& error) {
    m_noRoom = false;
    const auto known = m_known.find(key);
    if (known != m_known.end()) {
        const Read now = fetch(key);
        // Known "A" but now "B", or now gone, refuses the write; known missing and still missing
        // lets it pass. m_known stays as it was, so writes keep being refused until read() picks
        // up the newer text.
        if (now.text != known->second) {
            error = "another tab wrote a newer " + key;
            tell(key, "newer");
            return false;
        }
    }
    // One setItem replaces the value whole or not at all.
    const int written = ow_js_storage_set(key.c_str(), text.c_str());
    if (written != kWritten) {
        m_noRoom = written == kOverQuota;
        error = std::string("local storage refused ") + key + (m_noRoom ? ": it is full" : "");
        tell(key, m_noRoom ? "full" : "off");
        return false;
    }
    m_known[key] = text;
    return true;
}

bool LocalStorageMedium::remove(const std::string& key, std::string&) {
    ow_js_storage_remove(key.c_str());
    m_known[key] = std::nullopt;
    return true;
}

bool LocalStorageMedium::rename(const std::string& from, const std::string& to,
                                std::string& error) {
    const Read text = read(from);
    if (!text.text) {
        error = "cannot read " + from;
        return false;
    }
    // The source is removed only after the copy is written, so a refused write loses nothing.
    if (!write(to, *text.text, error)) {
        return false;
    }
    std::string ignored;
    remove(from, ignored);
    return true;
}

void LocalStorageMedium::tell(const std::string& key, const char* kind) const {
    if (key == m_watched) {
        ow_js_storage_notice(kind);
    }
}

}  // namespace eng
