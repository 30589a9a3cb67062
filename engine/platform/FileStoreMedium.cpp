#include "engine/platform/FileStoreMedium.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeyValueStoreFormat.h"
#include "engine/platform/OutsideFile.h"

namespace eng {

namespace fs = std::filesystem;

FileStoreMedium& FileStoreMedium::instance() {
    static FileStoreMedium medium;
    return medium;
}

StoreMedium::Read FileStoreMedium::read(const std::string& path) const {
    const OutsideFile file = OutsideFile::read(path, KeyValueStoreFormat::kMaxBytes);
    switch (file.status) {
        case OutsideFile::Status::Read:
            return {true, std::move(file.text)};
        case OutsideFile::Status::Refused:
            return {true, std::nullopt};
        case OutsideFile::Status::Missing:
            break;
    }
    // A dangling link still takes the name.
    return exists(path) ? Read{true, std::nullopt} : Read{};
}

std::optional<uintmax_t> FileStoreMedium::size(const std::string& path) const {
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) {
        return std::nullopt;
    }
    const uintmax_t bytes = fs::file_size(path, ec);
    return ec ? std::nullopt : std::optional<uintmax_t>(bytes);
}

bool FileStoreMedium::exists(const std::string& path) const {
    // A dangling link or a directory still takes the name.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    return !ec && status.type() != fs::file_type::not_found;
}

bool FileStoreMedium::write(const std::string& path, const std::string& text, std::string& error) {
    return writeFileAtomically(path, text, error);
}

bool FileStoreMedium::writeSoon(const std::string& path, const std::string& text,
                                std::string& error) {
    return writeFileAtomically(path, text, error, false);
}

bool FileStoreMedium::rename(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    // On POSIX this replaces an existing target file, so KeyValueStore::setAside() asks exists()
    // first.
    fs::rename(from, to, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

bool FileStoreMedium::remove(const std::string& path, std::string& error) {
    // The name itself goes, a link included; what a link points to is never touched.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool FileStoreMedium::prepare(const std::string& dir, std::string& error) {
    // Each folder made here is the player's alone (0700): the store is nobody else's to read
    // or to plant files in. Folders that exist already keep their modes.
    fs::path made;
    for (const fs::path& part : fs::path(dir)) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + made.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + " is not a folder";
        return false;
    }
    return true;
}

}  // namespace eng
