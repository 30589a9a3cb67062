#pragma once
// Where the game's files are found. Names are resolved against the search paths in the order
// they were added; an absolute path is used as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // Appended: earlier paths win.
    void addSearchPath(std::string dir);
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> dirs);

    // The path of an existing regular file for `name`, or "" when there is none. A relative
    // name that climbs out of its search path ("..") is never resolved.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // `name` is resolved as above; nullopt when it is not found or cannot be read.
    std::optional<std::vector<uint8_t>> readFile(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

    // The inverse of resolution for logs and test records: the part of `fullPath` below the
    // first search path holding it, else `fullPath` unchanged.
    std::string relativeName(const std::string& fullPath) const;

private:
    std::vector<std::string> m_searchPaths;
    // Relative names already found, with their full paths: sprites and sounds ask for the same
    // few files every frame, and a look at the disk each time was a tenth of a battle's time.
    // Emptied whenever the search paths change; names not found are looked for again each time.
    mutable std::unordered_map<std::string, std::string> m_found;
};

}  // namespace eng
