/*
 * Shows one frame of a picture strip and, once started, halves its opacity and enlarges it on a
 * repeating tick until it is faint enough to go.
 */
#include "game/battle/QBSmokePuff.h"

#include "game/battle/QBBattleContext.h"
#include "game/battle/QBFrameStrip.h"
#include "game/battle/QBLevelField.h"

namespace {
const char* const kFadeKey = "fade";
}

QBSmokePuff* QBSmokePuff::create(int frame) {
    return eng::makeAutoreleased<QBSmokePuff>(frame);
}

bool QBSmokePuff::init(int frame) {
    if (!eng::Sprite::init(kImage)) {
        return false;
    }
    texture()->setAliasTexParameters();
    setTextureRect(QBFrameStrip::frame(texture(), frame));
    return true;
}

void QBSmokePuff::start() {
    fade();
    schedule([this](float) { fade(); }, kTick, kFadeKey);
}

void QBSmokePuff::fade() {
    // From 255 the opacity runs 127, 63, 31, 15, 7, 3, so the sixth fade, five ticks after the
    // start, takes the puff away.
    setOpacity(static_cast<uint8_t>(opacity() / 2));
    setScale(scale() + kGrowth);
    if (opacity() > kGoneOpacity) {
        return;
    }
    unschedule(kFadeKey);
    if (m_battle) {
        m_battle->field.removeRocketTrace(this);
    } else {
        removeFromParent(true);
    }
}
