/*
 * Turns the inputs of a run into script lines. The constructor writes the header, then each call
 * appends lines for what it is told, with a `frames` line first when ticks have passed since the
 * last one. m_at tracks where a replay of the text so far would stand, so gaps are written as
 * differences from it. A touch-down waits in m_heldDown until the next call shows whether it is a
 * tap. Calls are expected in frame order, and after finish() further inputs and ticks write
 * nothing.
 */
#include "game/drivers/ReplayRecorder.h"

#include <cstdio>

#include "engine/base/FloatText.h"
#include "game/drivers/LevelStateHash.h"

namespace {

using Kind = eng::InputEvent::Kind;

// The shortest text that reads back as the same float, so a replayed touch lands exactly.
std::string coordinate(float value) {
    return eng::FloatText::shortest(value);
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::ostream& out, uint32_t seed, const StartTarget& start,
                               eng::Size size, uint64_t origin)
    : m_out(out), m_origin(origin), m_at(origin) {
    m_out << kFirstLine << '\n'
          << "seed " << seed << '\n'
          << "start " << CommandLine::startTargetText(start) << '\n'
          << "size " << static_cast<int>(size.width) << 'x' << static_cast<int>(size.height)
          << '\n';
}

// Brings the script up to `frame`. With m_at at 11 and an input at 25 it writes `frames 14`; an
// equal or earlier frame writes nothing, which also keeps the unsigned difference from wrapping.
void ReplayRecorder::framesTo(uint64_t frame) {
    if (frame > m_at) {
        m_out << "frames " << frame - m_at << '\n';
        m_at = frame;
    }
}

void ReplayRecorder::touchLine(const char* command, eng::Vec2 at, uint64_t frame) {
    framesTo(frame);
    m_out << command << ' ' << coordinate(at.x) << ' ' << coordinate(at.y) << '\n';
    // A replayed touch line runs a tick by itself: one at frame 10 leaves the replay at 11, so the
    // next gap is counted from there.
    m_at = frame + 1;
}

void ReplayRecorder::flushHeldDown() {
    if (m_heldDown) {
        touchLine("down", m_heldDown->location, m_heldFrame);
        m_heldDown.reset();
    }
}

void ReplayRecorder::onEvent(const eng::InputEvent& event, uint64_t frame) {
    if (m_finished) {
        return;
    }
    // Same frame, finger and place: one `tap` line stands for both. Written as `down` and `up`,
    // they would take two ticks in the replay instead of one.
    if (m_heldDown && event.kind == Kind::TouchEnded && frame == m_heldFrame &&
        event.touchId == m_heldDown->touchId && event.location == m_heldDown->location) {
        m_heldDown.reset();
        touchLine("tap", event.location, frame);
        return;
    }
    flushHeldDown();
    switch (event.kind) {
        case Kind::TouchBegan:
            m_heldDown = event;
            m_heldFrame = frame;
            break;
        case Kind::TouchMoved:
            touchLine("move", event.location, frame);
            break;
        case Kind::TouchEnded:
            touchLine("up", event.location, frame);
            break;
        case Kind::TouchCancelled:
            touchLine("cancel", event.location, frame);
            break;
        case Kind::Background:
        case Kind::Foreground:
            framesTo(frame);
            m_out << (event.kind == Kind::Background ? "background" : "foreground") << '\n';
            break;
        case Kind::Quit:
            break;  // the end of the recording says where the run stopped
        case Kind::KeyPressed:
            break;  // a key is recorded as the tap it makes
    }
}

void ReplayRecorder::onDialogAnswer(int button, uint64_t frame) {
    if (m_finished) {
        return;
    }
    flushHeldDown();
    framesTo(frame);
    m_out << "dialog " << button << '\n';
}

void ReplayRecorder::onVideoReward(int id, int amount, uint64_t frame) {
    if (m_finished) {
        return;
    }
    flushHeldDown();
    framesTo(frame);
    m_out << "reward video " << id << ' ' << amount << '\n';
}

void ReplayRecorder::onOfferWallReward(int network, double amount, uint64_t frame) {
    if (m_finished) {
        return;
    }
    flushHeldDown();
    framesTo(frame);
    // Plain digits, as the script reads them; six decimals keep what the game looks at.
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", amount);
    m_out << "reward offerwall " << network << ' ' << text << '\n';
}

void ReplayRecorder::afterTick(uint64_t frame) {
    if (m_finished) {
        return;
    }
    flushHeldDown();
    // Counted from the origin, so a level that began at frame 1000 is checked at 1600, 2200 and so
    // on.
    if ((frame - m_origin) % kCheckEvery == 0) {
        framesTo(frame);
        m_out << "check " << LevelStateHash::current() << '\n';
    }
}

void ReplayRecorder::writeClosing(std::ostream& out, uint64_t frame) const {
    if (frame > m_at) {
        out << "frames " << frame - m_at << '\n';
    }
    out << "check " << LevelStateHash::current() << '\n' << "end\n";
}

void ReplayRecorder::finish(uint64_t frame) {
    if (m_finished) {
        return;
    }
    flushHeldDown();
    framesTo(frame);
    m_out << "check " << LevelStateHash::current() << '\n' << "dump\nend\n";
    m_out.flush();
    m_finished = true;
}
