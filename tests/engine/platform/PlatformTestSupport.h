/*
 * Lets a test touch the file system and the global search paths without leaving traces, by tying
 * both to object lifetimes. TempDir owns a directory that goes away with it, and SearchPathGuard
 * swaps in new search paths and puts the old ones back. The free functions work on the plain path
 * strings that TempDir hands out.
 */
#pragma once
// Helpers for the platform and backend tests: a scratch folder removed afterwards, whole-file
// reads and writes, and a guard that puts FileUtils' search paths back.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace platform_test {

class TempDir {
public:
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart: process 4242 gets ow-platform-4242-0, then ow-platform-4242-1. Removing first
    // clears what an earlier process with the same id may have left.
    TempDir() {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("ow-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // A destructor must not throw, so a failed removal goes into an error code that is
        // dropped.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string str() const { return m_path.string(); }
    std::string path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Restores the process-wide search paths when the test ends.
class SearchPathGuard {
public:
    // The old paths are copied in the initialiser, before the body replaces them. Nested guards
    // have to end in reverse order of creation.
    explicit SearchPathGuard(std::vector<std::string> paths)
        : m_saved(eng::FileUtils::instance().searchPaths()) {
        eng::FileUtils::instance().setSearchPaths(std::move(paths));
    }
    ~SearchPathGuard() { eng::FileUtils::instance().setSearchPaths(m_saved); }
    SearchPathGuard(const SearchPathGuard&) = delete;
    SearchPathGuard& operator=(const SearchPathGuard&) = delete;

private:
    std::vector<std::string> m_saved;
};

}  // namespace platform_test
