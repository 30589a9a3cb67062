/*
 * Replaces real input, drawing, sound and dialogs with in-memory records: queued events go out on
 * the next poll, and what the engine asks for is counted or stored.
 */
#include "support/FakeBackend.h"

#include <utility>

namespace testing_support {

void FakeBackend::pollEvents(std::vector<eng::InputEvent>& out) {
    out.insert(out.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

eng::TextureId FakeBackend::createTexture(int width, int height, const uint8_t* rgba) {
    // Logged before the checks, so refused uploads are recorded too; they return 0 and use up no
    // id.
    m_uploads.emplace_back(width, height);
    if (m_refusesTextures || width <= 0 || height <= 0 || !rgba) {
        return 0;
    }
    return m_nextTexture++;
}

void FakeBackend::destroyTexture(eng::TextureId id) {
    m_destroyed.push_back(id);
}

void FakeBackend::present(const eng::DrawList& list, eng::Color4B clearColor) {
    (void)clearColor;
    ++m_presents;
    m_lastQuads = list.quadCount();
}

bool FakeBackend::writeScreenshot(const std::string& path) {
    (void)path;
    return false;
}

void FakeBackend::playEffect(const std::string& path, float pitch, float pan, float gain) {
    (void)pitch;
    (void)pan;
    (void)gain;
    m_effects.push_back(path);
}

void FakeBackend::playMusic(const std::string& path, bool loop) {
    (void)loop;
    m_music = path;
    ++m_musicStarts;
}

void FakeBackend::showMessageBox(const eng::MessageBox& box, std::function<void(int)> onAnswer) {
    m_box = box;
    ++m_boxesShown;
    m_answer = std::move(onAnswer);
}

bool FakeBackend::answerMessageBox(int button) {
    if (!m_answer) {
        return false;
    }
    // The callback is taken out before it runs, so a box it opens keeps its own callback, and
    // answering again with no new box returns false.
    auto answer = std::exchange(m_answer, nullptr);
    answer(button);
    return true;
}

}  // namespace testing_support
