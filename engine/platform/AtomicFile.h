#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the new contents whole:
// write a temporary file beside it, sync it, rename it over the target, sync the directory.
// The temporary file is made exclusively (mode 0600, never through a link left at its name),
// so a planted link cannot turn the write onto another file.

#include <string>

namespace eng {

// On failure returns false with a reason in `error`; the target is then untouched and the
// temporary file removed. Without `sync` nothing waits for the disk: a killed program still
// leaves the old or the new contents whole, but a power cut may take the new ones away.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error,
                         bool sync = true);

}  // namespace eng
