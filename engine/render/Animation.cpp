/*
 * Fills an animation's frame list and timing; the file and list paths both add frames through
 * addSpriteFrame.
 */
#include "engine/render/Animation.h"

namespace eng {

Animation* Animation::create() {
    return makeAutoreleased<Animation>();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    // The setters clamp: a negative delay becomes 0 and zero loops become 1.
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are dropped, so durationPerLoop does not count them.
    if (frame) {
        m_frames.emplace_back(frame);
    }
}

bool Animation::addSpriteFrameWithFile(const std::string& file) {
    SpriteFrame* frame = SpriteFrame::create(file);
    addSpriteFrame(frame);
    return frame != nullptr;
}

}  // namespace eng
