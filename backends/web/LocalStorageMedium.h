#pragma once
// The key-value store's texts in the page's local storage: a name is a key. Storage that is off
// (private modes, blocked cookies) or full fails the write, which the store reports; the game
// then runs on what it has in memory.

#include "engine/platform/StoreMedium.h"

namespace eng {

class LocalStorageMedium final : public StoreMedium {
public:
    Read read(const std::string& key) const override;
    bool exists(const std::string& key) const override;
    bool write(const std::string& key, const std::string& text, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;
    bool remove(const std::string& key, std::string& error) override;
    // Keys need nothing made first.
    bool prepare(const std::string&, std::string&) override { return true; }
};

}  // namespace eng
