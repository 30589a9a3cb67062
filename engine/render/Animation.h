#pragma once
// Frames to flip through on a sprite: each shown for `delayPerUnit` seconds, the whole run
// repeated `loops` times. Shared freely: Animate actions only read it.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // Adds the whole image of a file as a frame; false (nothing added) if it is missing.
    bool addSpriteFrameWithFile(const std::string& file);

    const std::vector<RefPtr<SpriteFrame>>& frames() const { return m_frames; }
    float delayPerUnit() const { return m_delay; }
    void setDelayPerUnit(float seconds) { m_delay = seconds > 0.f ? seconds : 0.f; }
    unsigned loops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops > 0 ? loops : 1; }
    // Whether the sprite goes back to what it showed before once the animation ends.
    bool restoreOriginalFrame() const { return m_restore; }
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }

    // One loop's length.
    double durationPerLoop() const { return static_cast<double>(m_delay) * m_frames.size(); }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0.f;
    unsigned m_loops = 1;
    bool m_restore = false;
};

}  // namespace eng
