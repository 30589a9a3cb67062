#include "engine/platform/FileStoreMedium.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;

FileStoreMedium& FileStoreMedium::instance() {
    static FileStoreMedium medium;
    return medium;
}

StoreMedium::Read FileStoreMedium::read(const std::string& path) const {
    if (!exists(path)) {
        return {};
    }
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) {
        return {true, std::nullopt};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {true, std::nullopt};
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return {true, std::nullopt};
    }
    return {true, std::move(text)};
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

bool FileStoreMedium::remove(const std::string& path, std::string& error) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

bool FileStoreMedium::rename(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

bool FileStoreMedium::prepare(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

}  // namespace eng
