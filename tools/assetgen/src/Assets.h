#pragma once
// Everything the generator makes, kept in memory until it is written: images with the layout
// rule the game cuts them by, the font descriptor and the sounds. The manifest and the asset
// page are written from the same records, so they cannot drift from the files.

#include <string>
#include <vector>

#include "Canvas.h"

namespace ag {

enum class Layout {
    Whole,    // one picture
    Bands3,   // three equal horizontal bands stacked top to bottom
    Frames3,  // three equal frames side by side
    Frames2,  // two equal frames side by side
    Atlas,    // named rectangles
    Grid,     // columns x rows of equal cells
};
const char* layoutName(Layout l);

struct Region {
    std::string name;
    int x, y, w, h;
};

struct ImageAsset {
    std::string path;  // relative to the assets folder
    Canvas img;
    Layout layout = Layout::Whole;
    bool preload = true;  // in the start-up preload list
    bool drawn = true;    // false for files the game loads but never shows
    std::vector<Region> regions;
    int gridCols = 0, gridRows = 0;
    std::string note;  // one line for the asset page
    bool jpeg() const { return path.size() > 4 && path.substr(path.size() - 4) == ".jpg"; }
};

struct SoundAsset {
    std::string path;
    std::vector<float> samples;  // mono, -1..1
    int rate = 22050;
    bool loop = false;
    size_t loopStart = 0;  // a loop's first frame; what comes before plays once
    float quality = 0.5f;  // encoder quality, -0.1..1
    std::string note;
};

class AssetSet {
public:
    ImageAsset& add(std::string path, Canvas img, Layout layout = Layout::Whole);
    const ImageAsset& image(const std::string& path) const;
    ImageAsset* find(const std::string& path);
    std::vector<ImageAsset>& images() { return m_images; }
    const std::vector<ImageAsset>& images() const { return m_images; }
    std::vector<SoundAsset>& sounds() { return m_sounds; }
    const std::vector<SoundAsset>& sounds() const { return m_sounds; }
    SoundAsset& addSound(std::string path, std::vector<float> samples, std::string note);

private:
    std::vector<ImageAsset> m_images;
    std::vector<SoundAsset> m_sounds;
};

inline constexpr const char* kFontDescriptor = "fonts/pressStart2P_8.fnt";
inline constexpr const char* kFontPage = "fonts/pressStart2P_8.png";

// Writes every file under dir (creating folders) plus manifest.json; returns false on the first
// failure and says which file in `error`.
bool writeAll(const AssetSet& set, const std::string& dir, bool withSounds, std::string& error);
// The maintainers' page listing every file with its size and layout.
std::string assetPage(const AssetSet& set, const std::string& dir);

}  // namespace ag
