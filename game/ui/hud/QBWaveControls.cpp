/*
 * Swaps two HUD buttons, the start-wave button and the speed toggle, so that bringing one in takes
 * the other out, and turns their presses into calls on the level. Showing the start-wave button
 * first puts the level back to normal speed; hiding it brings in the toggle, and a press of it
 * does so before starting the wave. Each button is both held here and added to the interface node,
 * so taking one away means removing it from its parent and then dropping the reference. The level
 * can be absent and is checked at each use.
 */
#include "game/ui/hud/QBWaveControls.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/battle/QBLevel.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

// One pixel of the panel sheet, which addSpeedButton sizes up to the whole button; it has to be
// transparent or a block would show behind the caption.
constexpr QBUiArt::Region kSpeedIcon{QBUiArt::kBackgrounds, {0, 0, 1, 1}};
constexpr eng::Size kSpeedButton{40, 30};
constexpr float kSpeedCaptionScale = 1.5f;
const char* const kCaptionSpeed = "x2";
const char* const kCaptionStartWave = "Start\nwave";

}  // namespace

QBWaveControls::QBWaveControls(QBLevelGui& gui, float scale) : m_gui(gui), m_scale(scale) {}

QBWaveControls::~QBWaveControls() = default;

void QBWaveControls::showNextWaveButton() {
    if (m_nextWaveButton) {
        return;
    }
    // The toggle is about to go, so a level left at x3 would have no button to slow it. The next
    // toggle is not told the speed either, so both have to start from normal.
    if (QBLevel* level = m_gui.level()) {
        level->setGameSpeed(1.f);
    }
    removeSpeedButton();
    m_nextWaveButton = QBTextButton::createInked(kCaptionStartWave, {},
                                                 [this](eng::Ref*, int) { nextWaveBtn_onPress(); });
    if (!m_nextWaveButton) {
        return;
    }
    m_nextWaveButton->setScale(m_scale);
    m_nextWaveButton->setAnchorPoint({1.f, 0.5f});
    m_nextWaveButton->setPosition(m_gui.visibleSize().width - QBLevelGui::kMargin * m_scale,
                                  m_gui.visibleSize().height / 2.f);
    // A window open at this moment keeps the whole HUD switched off.
    m_nextWaveButton->setEnabled(!m_gui.currentWindow());
    m_gui.addChild(m_nextWaveButton);
}

// Works without a start-wave button too: the toggle still comes in, and a repeated call finds it
// there and adds no second one.
void QBWaveControls::hideNextWaveButton() {
    if (m_nextWaveButton) {
        m_nextWaveButton->removeFromParent(true);
        m_nextWaveButton = nullptr;
    }
    if (!m_speedButton) {
        addSpeedButton();
    }
}

void QBWaveControls::addSpeedButton() {
    eng::Sprite* looks[2] = {QBUiArt::sprite(kSpeedIcon), QBUiArt::sprite(kSpeedIcon)};
    const eng::Color3B inks[2] = {QBLevelGui::kCaptionInk, QBLevelGui::kWhite};
    for (int i = 0; i < 2; ++i) {
        if (!looks[i]) {
            return;
        }
        // The icon is an empty carrier of the button's size for the caption.
        looks[i]->setContentSize(kSpeedButton);
        if (eng::Label* caption = eng::Label::create(kCaptionSpeed, QBAppSettings::m_fontPath)) {
            caption->setScale(kSpeedCaptionScale);
            caption->setColor(inks[i]);
            caption->setPosition(kSpeedButton.width / 2.f, kSpeedButton.height / 2.f);
            looks[i]->addChild(caption);
            // Only the pushed look's caption is kept, since speedBtn_onPress rewrites that one and
            // the normal look stays "x2".
            if (i == 1) {
                m_pushedCaption = caption;
            }
        }
    }
    m_speedButton =
        QBStateIconButton::create(looks[0], looks[1], kSpeedButton.width, kSpeedButton.height,
                                  [this](eng::Ref*, int) { speedBtn_onPress(); });
    if (!m_speedButton) {
        return;
    }
    const float s = m_scale;
    float x = m_gui.visibleSize().width - QBLevelGui::kMargin * s;
    float y = m_gui.visibleSize().height - QBLevelGui::kMargin * s;
    // With y growing upwards, minY is the pause button's lower edge; the toggle hangs below it by
    // its top right corner. Without a pause button it hangs from the screen's corner instead.
    if (const QBIconButton* pauseButton = m_gui.pauseButton()) {
        const eng::Rect pause = pauseButton->boundingBox();
        x = pause.maxX();
        y = pause.minY();
    }
    m_speedButton->setCaption(kCaptionSpeed);
    m_speedButton->setScale(s);
    m_speedButton->setAnchorPoint({1.f, 1.f});
    m_speedButton->setPosition(x, y - QBLevelGui::kBetweenButtons * s);
    m_speedButton->setEnabled(!m_gui.currentWindow());
    m_gui.addChild(m_speedButton);
}

void QBWaveControls::removeSpeedButton() {
    if (m_speedButton) {
        m_speedButton->removeFromParent(true);
        m_speedButton = nullptr;
    }
    m_pushedCaption = nullptr;
}

void QBWaveControls::nextWaveBtn_onPress() {
    // The button goes away inside its own handler.
    const eng::RefPtr<QBLevelGui> self(&m_gui);
    hideNextWaveButton();
    if (QBLevel* level = m_gui.level()) {
        level->startNextWave();
    }
}

int QBWaveControls::nextSpeed(int speed, bool fasterSpeeds) {
    // With the faster speeds off the top is 2, so a 3 left from before the setting changed is past
    // it and goes to 1, as does a speed below 1.
    const int top = fasterSpeeds ? QBBattleClock::kMaxSpeed : 2;
    return speed >= top || speed < 1 ? 1 : speed + 1;
}

void QBWaveControls::speedBtn_onPress() {
    QBLevel* level = m_gui.level();
    if (!level) {
        return;
    }
    const int next =
        nextSpeed(static_cast<int>(level->gameSpeed()), QBAppSettings::instance()->fasterSpeeds());
    level->setGameSpeed(static_cast<float>(next));
    // Pushed at every speed above normal, whichever way the press went, showing that speed.
    if (next > 1 && m_pushedCaption) {
        std::string shown = "x";
        shown += std::to_string(next);
        m_pushedCaption->setString(shown);
    }
    m_speedButton->setPushed(next > 1);
}

void QBWaveControls::setEnabled(bool enabled) {
    if (m_nextWaveButton) {
        m_nextWaveButton->setEnabled(enabled);
    }
    if (m_speedButton) {
        m_speedButton->setEnabled(enabled);
    }
}
