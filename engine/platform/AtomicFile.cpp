#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

std::string describe(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// write() may take part of the bytes: with 10 to go and 4 taken, p moves on by 4 and left becomes
// 6. Empty input returns true without a write.
bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename is only durable once the directory entry itself has reached the disk.
bool syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error,
                         bool sync) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    std::string temp = path;
    temp += ".tmp";

    // A leftover temporary file (a crash) or one planted as a link to another file is removed,
    // never followed; the new one is created exclusively, readable by the player alone. If
    // something takes the name again in between, the write fails rather than write through it.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
        error = describe("cannot remove the leftover", temp);
        return false;
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = describe("cannot create", temp);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) {
        error = describe("cannot write", temp);
    } else if (sync && ::fsync(fd) != 0) {
        error = describe("cannot sync", temp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = describe("cannot close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = describe("cannot rename over", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new contents are in place; a failed directory sync only weakens durability.
    if (sync && !syncDirectory(dir)) {
        error = describe("cannot sync directory", dir);
    }
    return true;
}

}  // namespace eng
