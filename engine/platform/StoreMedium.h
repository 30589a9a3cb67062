#pragma once
// Where the key-value store's texts live: each is read and written whole under a name (a path
// in the save directory on the desktop; a page's local storage key in a browser). The store
// decides what to keep where; a medium only holds texts.

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class StoreMedium {
public:
    struct Read {
        bool exists = false;
        std::optional<std::string> text;  // nullopt: it exists but could not be read
    };

    virtual ~StoreMedium() = default;

    virtual Read read(const std::string& name) const = 0;
    virtual bool exists(const std::string& name) const = 0;
    // The length of the text under `name` when it can be known without reading it, so that
    // a reader can refuse a text far larger than any it writes; nullopt when it cannot.
    virtual std::optional<uintmax_t> size(const std::string&) const { return std::nullopt; }
    // Replaces the text under `name` so that a crash at any moment leaves the old or the new
    // text whole. On failure returns false with a reason in `error`, the old text untouched.
    virtual bool write(const std::string& name, const std::string& text, std::string& error) = 0;
    // The same, without waiting for the text to reach lasting storage: a killed program leaves
    // the old or the new text whole, a power cut may leave the old one. For a text written
    // often while the game plays, whose loss costs little.
    virtual bool writeSoon(const std::string& name, const std::string& text, std::string& error) {
        return write(name, text, error);
    }
    // Takes the text under `name` away; true when it is gone (or was never there).
    virtual bool remove(const std::string& name, std::string& error) = 0;
    // Moves the text under `from` to the free name `to`.
    virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Makes `dir` ready to hold names (a folder on the desktop).
    virtual bool prepare(const std::string& dir, std::string& error) = 0;
    // Whether the last write failed for want of room (a page's storage quota), where no copy
    // can be made beside a text that takes the room. Files never say so.
    virtual bool lastWriteFoundNoRoom() const { return false; }
};

}  // namespace eng
