#pragma once
// The desktop window's size and whether it is fullscreen, remembered between runs in
// window.json beside the store (not in it: the store is the player's progress, shared by every
// platform, and a window is the desktop's alone). A file that is missing gives nothing; one that
// cannot be read, or holds a size out of range, is ignored with a log line.

#include <optional>
#include <string>

struct DesktopWindowSettings {
    // Smaller than the smallest phone the layouts are made for, or larger than any screen.
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 320;
    static constexpr int kMaxSide = 16384;
    static constexpr const char* kFileName = "window.json";

    // The windowed size in screen pixels (kept while fullscreen, to come back to).
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const DesktopWindowSettings&) const = default;

    static std::string defaultPath(const std::string& saveDir);
    static bool sizeInRange(int width, int height);
    static std::optional<DesktopWindowSettings> read(const std::string& path);
    // Written whole to a temporary file, then renamed over the old one; false (logged) when it
    // cannot be.
    bool write(const std::string& path) const;
};
