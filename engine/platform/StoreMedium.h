#pragma once
// Where the key-value store's texts live: each is read and written whole under a name (a path
// in the save directory on the desktop; a page's local storage key in a browser). The store
// decides what to keep where; a medium only holds texts.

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
    // Replaces the text under `name` so that a crash at any moment leaves the old or the new
    // text whole. On failure returns false with a reason in `error`, the old text untouched.
    virtual bool write(const std::string& name, const std::string& text, std::string& error) = 0;
    // Moves the text under `from` to the free name `to`.
    virtual bool rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Removes the text under `name` (no error when there is none).
    virtual bool remove(const std::string& name, std::string& error) = 0;
    // Makes `dir` ready to hold names (a folder on the desktop).
    virtual bool prepare(const std::string& dir, std::string& error) = 0;
};

}  // namespace eng
