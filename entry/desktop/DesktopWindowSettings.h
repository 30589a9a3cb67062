#pragma once
// The desktop window's size and whether it is fullscreen, remembered between runs in
// window.json beside the store (not in it: the store is the player's progress, shared by every
// platform, and a window is the desktop's alone). A file that is missing gives nothing; one that
// is not a regular file of a sane size, cannot be parsed or holds a size below the smallest
// layout is ignored with a log line. A size larger than any screen is brought down to
// kMaxWidth x kMaxHeight when read (the platform then fits it to the display), since every
// frame is drawn at that size.

#include <optional>
#include <string>

struct DesktopWindowSettings {
    // Smaller than the smallest phone the layouts are made for.
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 320;
    // The largest screens made (8K); a stored size beyond is clamped to them.
    static constexpr int kMaxWidth = 7680;
    static constexpr int kMaxHeight = 4320;
    static constexpr const char* kFileName = "window.json";

    // The windowed size in screen pixels (kept while fullscreen, to come back to).
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const DesktopWindowSettings&) const = default;

    static std::string defaultPath(const std::string& saveDir);
    // Whether a window of this size is worth remembering.
    static bool sizeInRange(int width, int height);
    // The settings in `text`, or nothing with the reason in `problem`.
    static std::optional<DesktopWindowSettings> parse(const std::string& text,
                                                      std::string& problem);
    static std::optional<DesktopWindowSettings> read(const std::string& path);
    // This size, no larger than `maxWidth` x `maxHeight` (nor below the minimum).
    DesktopWindowSettings fittedTo(int maxWidth, int maxHeight) const;
    // Written whole to a temporary file, then renamed over the old one; false (logged) when it
    // cannot be.
    bool write(const std::string& path) const;
};
