#pragma once
// Small helpers for the media tests: a scratch folder on the search path, PNG files written on
// the spot, a log recorder, textures made in memory and a running scene.

#include <stb_image_write.h>
#include <unistd.h>

#include <cstdio>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace media_test {

// A fresh folder that is the only search path while it lives.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("ow-media-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
        m_savedPaths = eng::FileUtils::instance().searchPaths();
        eng::FileUtils::instance().setSearchPaths({m_path.string()});
    }
    ~ScratchDir() {
        eng::FileUtils::instance().setSearchPaths(m_savedPaths);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path(const std::string& name) const { return (m_path / name).string(); }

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
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        FILE* f = std::fopen(path(name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_savedPaths;
};

// Collects log lines while it lives.
class LogRecorder {
public:
    LogRecorder() {
        m_previous = eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogRecorder() { eng::setLogSink(m_previous); }
    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : lines) {
            n += line.find(part) != std::string::npos;
        }
        return n;
    }
    std::vector<std::string> lines;

private:
    eng::LogSink m_previous;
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
