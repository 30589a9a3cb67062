#include "engine/platform/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

OutsideFile refused(std::string problem) {
    OutsideFile file;
    file.status = OutsideFile::Status::Refused;
    file.problem = std::move(problem);
    return file;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

OutsideFile OutsideFile::read(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return refused(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return refused(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return refused("not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return refused(tooLarge);
    }
    OutsideFile file;
    file.status = Status::Read;
    file.text.reserve(static_cast<size_t>(info.st_size));
    char chunk[1 << 16];
    // Read to the end rather than to st_size: the file may change while it is read, and one
    // byte past the limit is enough to refuse it.
    while (file.text.size() <= maxBytes) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return refused(std::strerror(errno));
        }
        if (n == 0) {
            return file;
        }
        file.text.append(chunk, static_cast<size_t>(n));
    }
    return refused(tooLarge);
}

}  // namespace eng
