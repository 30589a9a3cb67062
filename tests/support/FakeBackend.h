#pragma once
// A Backend for tests that need none of a platform: a fixed visible size, events queued by the
// test, and a record of what was presented, uploaded and played.

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Backend.h"

namespace testing_support {

class FakeBackend : public eng::Backend {
public:
    explicit FakeBackend(eng::Size visible = {480, 320}) : m_visible(visible) {}

    // Queues events for the next pollEvents.
    void push(eng::InputEvent event) { m_queue.push_back(event); }
    void touch(eng::InputEvent::Kind kind, eng::Vec2 at, int id = 0) { push({kind, id, at}); }
    // Background, Foreground or Quit.
    void appEvent(eng::InputEvent::Kind kind) { push({kind, 0, {}}); }
    void tap(eng::Vec2 at, int id = 0) {
        touch(eng::InputEvent::Kind::TouchBegan, at, id);
        touch(eng::InputEvent::Kind::TouchEnded, at, id);
    }

    eng::Size visibleSize() const override { return m_visible; }
    // As a window resized: the scenes built from now on lay out for `size`.
    void resize(eng::Size size) { m_visible = size; }
    void setDrawnSize(eng::Size laidOutFor) override { m_drawn = laidOutFor; }
    // The size the director last said the picture on screen is laid out for.
    eng::Size drawnSize() const { return m_drawn; }
    void pollEvents(std::vector<eng::InputEvent>& out) override;
    double now() const override { return double(m_presents) / 60.0; }

    eng::TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(eng::TextureId id) override;
    void present(const eng::DrawList& list, eng::Color4B clearColor) override;
    bool writeScreenshot(const std::string& path) override;

    void preloadEffect(const std::string& path) override { (void)path; }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void stopAllEffects() override {}
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { m_music.clear(); }
    bool isMusicPlaying() const override { return !m_music.empty(); }

    void showMessageBox(const eng::MessageBox& box, std::function<void(int)> onAnswer) override;
    void openUrl(const std::string& url) override { m_urls.push_back(url); }

    int presents() const { return m_presents; }
    size_t lastQuadCount() const { return m_lastQuads; }
    // While refusing, every upload fails (returns 0), as on a device out of texture memory.
    void setRefusesTextures(bool refuse) { m_refusesTextures = refuse; }
    // The size of every upload asked for, refused ones included.
    const std::vector<std::pair<int, int>>& textureUploads() const { return m_uploads; }
    const std::vector<eng::TextureId>& destroyedTextures() const { return m_destroyed; }
    const std::vector<std::string>& effects() const { return m_effects; }
    const std::string& music() const { return m_music; }
    // How often a track was started (a track that goes on across scenes is started once).
    int musicStarts() const { return m_musicStarts; }
    const std::vector<std::string>& urls() const { return m_urls; }
    // Answers the last message box shown (if any) with `button`.
    bool answerMessageBox(int button);
    // The last message box shown, answered or not.
    const eng::MessageBox& lastMessageBox() const { return m_box; }
    int messageBoxesShown() const { return m_boxesShown; }

private:
    eng::Size m_visible;
    eng::Size m_drawn;
    std::vector<eng::InputEvent> m_queue;
    int m_presents = 0;
    size_t m_lastQuads = 0;
    eng::TextureId m_nextTexture = 1;
    bool m_refusesTextures = false;
    std::vector<std::pair<int, int>> m_uploads;
    std::vector<eng::TextureId> m_destroyed;
    std::vector<std::string> m_effects;
    std::string m_music;
    int m_musicStarts = 0;
    std::vector<std::string> m_urls;
    std::function<void(int)> m_answer;
    eng::MessageBox m_box;
    int m_boxesShown = 0;
};

}  // namespace testing_support
