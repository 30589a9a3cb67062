#pragma once
// Small helpers for the media tests: a scratch folder on the search path, PNG files written on
// the spot, textures made in memory and a running scene.

#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace media_test {

// A fresh folder that is the only search path while it lives.
class ScratchDir {
public:
    ScratchDir() : m_searchPaths({m_dir.str()}) {}

    std::string path(const std::string& name) const { return m_dir.path(name); }

    // A w x h PNG whose pixel (x, y) is (x, y, 7, 255), so sampled texels can be told apart.
    void writePng(const std::string& name, int w, int h) const {
        std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
                p[0] = static_cast<unsigned char>(x);
                p[1] = static_cast<unsigned char>(y);
                p[2] = 7;
                p[3] = 255;
            }
        }
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        stbi_write_png(path(name).c_str(), w, h, 4, rgba.data(), w * 4);
    }

    void writeText(const std::string& name, const std::string& text) const {
        platform_test::writeFile(path(name), text);
    }

private:
    platform_test::TempDir m_dir;
    // Declared after the folder: the search paths are put back before it is removed.
    platform_test::SearchPathGuard m_searchPaths;
};

// A texture of the given size made in memory (every texel opaque white).
inline eng::Texture* whiteTexture(int w, int h) {
    return eng::Texture::create(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

// A running scene to put nodes in, ticked at 60 frames a second; the director is purged
// afterwards so every test starts from a fresh program.
class RunningScene {
public:
    RunningScene() {
        eng::Director::instance().purge();
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene.get());
    }
    ~RunningScene() { eng::Director::instance().purge(); }
    RunningScene(const RunningScene&) = delete;
    RunningScene& operator=(const RunningScene&) = delete;

    eng::Scene* scene() const { return m_scene.get(); }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            eng::Director::instance().tick(1.f / 60.f);
            eng::AutoreleasePool::instance().drain();
        }
    }

private:
    eng::RefPtr<eng::Scene> m_scene;
};

}  // namespace media_test
