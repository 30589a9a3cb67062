/*
 * Looks names up on disk through fullPathForFilename(), which readFile() and readText() both use,
 * so they share its refusal of relative names with "..". Hits on relative names are kept in
 * m_found, which the const lookup fills as it goes; absolute names are checked on disk each time.
 * relativeName() works on the path text alone, without looking at the disk.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Compares whole components: "a/../b" is refused although it stays inside, while "..a/b" passes.
bool climbsOut(const fs::path& name) {
    for (const fs::path& part : name) {
        if (part == "..") {
            return true;
        }
    }
    return false;
}

// An empty file gives an empty container, distinct from nullopt; the empty path of a failed lookup
// gives nullopt.
template <typename Container>
std::optional<Container> readWhole(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Container data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::addSearchPath(std::string dir) {
    m_searchPaths.push_back(std::move(dir));
    m_found.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> dirs) {
    m_searchPaths = std::move(dirs);
    // With directories reordered or dropped another file may win, and a kept entry would still
    // name the old one.
    m_found.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    const fs::path path(name);
    if (path.is_absolute()) {
        return isRegularFile(path) ? name : std::string();
    }
    if (climbsOut(path)) {
        return {};
    }
    if (const auto known = m_found.find(name); known != m_found.end()) {
        return known->second;
    }
    for (const std::string& dir : m_searchPaths) {
        const fs::path candidate = (fs::path(dir) / path).lexically_normal();
        if (isRegularFile(candidate)) {
            return m_found.emplace(name, candidate.string()).first->second;
        }
    }
    return {};
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& name) const {
    return readWhole<std::vector<uint8_t>>(fullPathForFilename(name));
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::string FileUtils::relativeName(const std::string& fullPath) const {
    const fs::path full = fs::path(fullPath).lexically_normal();
    for (const std::string& dir : m_searchPaths) {
        // For "/res/img/a.png", a search path "/res" gives "img/a.png", while "/snd" gives
        // "../res/img/a.png" and is passed over. The result is empty when one path is absolute and
        // the other relative.
        const fs::path rel = full.lexically_relative(fs::path(dir).lexically_normal());
        if (!rel.empty() && !climbsOut(rel) && rel != ".") {
            return rel.string();
        }
    }
    return fullPath;
}

}  // namespace eng
