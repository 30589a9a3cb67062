#pragma once
// The store's texts as files: names are paths; writes go through writeFileAtomically, and only
// regular files no larger than a store can be are read (a bigger one reads as unreadable).

#include "engine/platform/StoreMedium.h"

namespace eng {

class FileStoreMedium final : public StoreMedium {
public:
    static FileStoreMedium& instance();

    Read read(const std::string& path) const override;
    bool exists(const std::string& path) const override;
    // Of a regular file only.
    std::optional<uintmax_t> size(const std::string& path) const override;
    bool write(const std::string& path, const std::string& text, std::string& error) override;
    bool writeSoon(const std::string& path, const std::string& text, std::string& error) override;
    bool remove(const std::string& path, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, std::string& error) override;
    // Creates the directory and its parents, each readable by the player alone.
    bool prepare(const std::string& dir, std::string& error) override;
};

}  // namespace eng
