#pragma once
// Reading a file that comes from outside the game (a store, a settings file): it is read only if
// it is a regular file of at most `maxBytes`. A directory, a FIFO, a device or a file larger than
// the limit is refused without blocking and without reading it, so a hostile or mistaken file
// can neither hang the start-up nor fill the memory.

#include <cstddef>
#include <string>

namespace eng {

struct OutsideFile {
    // A settings file is a few hundred bytes; one larger than this is not one.
    static constexpr size_t kMaxSettingsBytes = 1 << 20;

    enum class Status {
        Missing,  // no such file: a first run
        Read,     // `text` holds the whole file
        Refused,  // there but not read; `problem` says why
    };

    Status status = Status::Missing;
    std::string text;
    std::string problem;

    static OutsideFile read(const std::string& path, size_t maxBytes);
};

}  // namespace eng
