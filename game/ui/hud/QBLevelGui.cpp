/*
 * Builds the interface shown over a running level and is the single place through which the level
 * updates it. init creates the slots, counters, wave controls, weapons, gauge and wave board;
 * later calls are passed on to those parts. Windows go through the window stack, which reports
 * back through windowClosing and windowClosed so that the slots, the timer and the touch state can
 * be put right. The turret slots are children of a layer handed in from outside, and this class
 * keeps its own references to them.
 */
#include "game/ui/hud/QBLevelGui.h"

#include <utility>

#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBHudWeapons.h"
#include "game/ui/hud/QBLevelCompleteWindow.h"
#include "game/ui/hud/QBLevelLoseWindow.h"
#include "game/ui/hud/QBNewTurretsWindow.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBTutorialWindow.h"
#include "game/ui/hud/QBWaveControls.h"
#include "game/ui/hud/QBWindowStack.h"

namespace {

constexpr QBUiArt::Region kPauseNormal{QBUiArt::kIcons, {213, 163, 20, 20}};
constexpr QBUiArt::Region kPauseHighlighted{QBUiArt::kIcons, {233, 163, 20, 20}};
// Over the dimmer and the window, which are added after the clock.
constexpr int kOverWindowsZ = 1;

const char* const kCaptionPause = "pause";

}  // namespace

QBLevelGui* QBLevelGui::create(QBLevel& level, eng::Node* slotLayer) {
    return eng::makeAutoreleased<QBLevelGui>(level, slotLayer);
}

QBLevelGui::QBLevelGui() = default;

// The stack is shut down first, while this object and its members still exist, since it was built
// with a reference to this object. It is null if init failed before creating it.
QBLevelGui::~QBLevelGui() {
    if (m_windows) {
        m_windows->shutDown();
    }
    m_turretSlots.clear();
}

// Returns nullptr when the label cannot be made, so callers must check the result.
eng::Label* QBLevelGui::whiteLabel(const std::string& text, float width,
                                   eng::TextAlignment alignment) {
    eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath, width, alignment);
    if (label) {
        label->setColor(kWhite);
    }
    return label;
}

// ------------------------------------------------------------------------------- creation

bool QBLevelGui::init(QBLevel& level, eng::Node* slotLayer) {
    // Without a layer for the slots the interface refuses to start, before any part has been
    // created.
    if (!Node::init() || !slotLayer) {
        return false;
    }
    // The level, the scales and the visible size are stored first because the add methods below
    // read them from the members.
    m_level = &level;
    m_scale = static_cast<float>(level.levelScale());
    m_guiScale = QBAppSettings::guiScale();
    m_visible = eng::Director::instance().visibleSize();
    m_windows = std::make_unique<QBWindowStack>(*this, m_visible, m_guiScale);
    addSlots(slotLayer);
    addTopRow();
    m_waveControls = std::make_unique<QBWaveControls>(*this, m_scale);
    m_weapons = std::make_unique<QBHudWeapons>(*this, m_scale);
    // After the counters, which tools read from the dump in the order they come.
    addBaseGauge();
    // Must follow the gauge, whose bar rectangle it uses for placing the board.
    addWaveBoard();
    GetPauseWindow();
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // The counters get their first figures here. updateMoney and updateFreeSlots use m_gold
    // without a check, so addTopRow has to run before this.
    updateMoney(player->moneyTotal());
    updateScore(player->levelScore());
    updateFreeSlots(level.freeSlots());
    return true;
}

// Creates one slot for each mount of the base. A slot that cannot be made is skipped, which shifts
// the later ones in the vector: if slot 1 fails, the slot with tag 2 sits at index 1. That is why
// getSlot searches by tag instead of indexing.
void QBLevelGui::addSlots(eng::Node* slotLayer) {
    const QBBaseLayout& layout = m_level->base()->layout();
    for (int i = 0; i < kSlotsCount; ++i) {
        QBTurretSlot* slot = QBTurretSlot::create(*m_level);
        if (!slot) {
            continue;
        }
        slot->setTag(i);
        slot->setScale(m_scale);
        slot->setPosition(layout.mountX(i), layout.stripTop);
        slot->put(nullptr);
        m_turretSlots.emplace_back(slot);
        slotLayer->addChild(slot);
    }
}

void QBLevelGui::addBaseGauge() {
    const QBBase* base = m_level->base();
    m_baseGauge = QBBaseGauge::create(base->layout(), m_guiScale, !m_level->freeMode());
    if (m_baseGauge) {
        // Shows the current health at once, because baseHealthChanged only reports it when it is
        // called later.
        m_baseGauge->show(base->health(), base->maxHealth());
        addChild(m_baseGauge);
    }
}

void QBLevelGui::addWaveBoard() {
    // Free mode has no wave board, so m_waveBoard stays null and code that uses it has to check.
    if (m_level->freeMode()) {
        return;
    }
    // With no gauge or no bar, the board is given an empty rectangle to work from.
    const eng::Rect bar =
        m_baseGauge && m_baseGauge->bar() ? m_baseGauge->bar()->boundingBox() : eng::Rect{};
    m_waveBoard = QBWaveBoard::create(*this, bar, m_scale, m_guiScale);
    if (m_waveBoard) {
        addChild(m_waveBoard);
    }
}

// Places the top row from the right: the pause button goes into the corner and the gold counter is
// given the button's left edge as its limit. On a screen 480 wide, with a margin of 5 and a button
// 20 wide, that edge is 455; without a button it is 475.
void QBLevelGui::addTopRow() {
    const float s = m_scale;
    const float W = m_visible.width;
    const float H = m_visible.height;
    m_pauseButton = QBIconButton::create(
        QBUiArt::sprite(kPauseNormal), QBUiArt::sprite(kPauseHighlighted), 0.f, 0.f,
        [this](eng::Ref* sender, int event) { pauseBtn_onPress(sender, event); });
    float pauseLeft = W - kMargin * s;
    if (m_pauseButton) {
        m_pauseButton->setCaption(kCaptionPause);
        m_pauseButton->setScale(s);
        m_pauseButton->setAnchorPoint({1.f, 1.f});
        m_pauseButton->setPosition(W - kMargin * s, H - kMargin * s);
        addChild(m_pauseButton);
        // Read only after scale, anchor and position are set, since the bounding box depends on
        // all three.
        pauseLeft = m_pauseButton->boundingBox().minX();
    }
    m_gold = std::make_unique<QBGoldCounter>(*this, pauseLeft, s, m_guiScale);
}

// ------------------------------------------------------------------------------- counters

void QBLevelGui::updateMoney(int money) {
    m_gold->showGold(money);
}

void QBLevelGui::updateFreeSlots(int slots) {
    m_gold->showFreeSlots(slots);
}

void QBLevelGui::baseHealthChanged(float health, float maxHealth) {
    // The gauge is optional: if it could not be created, the change is simply not shown.
    if (m_baseGauge) {
        m_baseGauge->show(health, maxHealth);
    }
}

void QBLevelGui::updateStock(QBPlayerInfoObserver::Stock stock) {
    if (m_weapons) {
        m_weapons->updateStock(stock);
    }
}

// ------------------------------------------------------------------------------- slots

void QBLevelGui::updateSlots(int state) {
    // Occupied slots keep their state. For the others, 0 means back to normal, worked out from the
    // level's free slots: while at least one is left they all show Free, and at none they all show
    // ForSale. Any other value is taken directly as a slot state.
    for (const eng::RefPtr<QBTurretSlot>& slot : m_turretSlots) {
        if (slot->state() == QBTurretSlot::Occupied) {
            continue;
        }
        if (state == 0) {
            const bool free = m_level && m_level->freeSlots() > 0;
            slot->state(free ? QBTurretSlot::Free : QBTurretSlot::ForSale);
        } else {
            slot->state(static_cast<QBTurretSlot::States>(state));
        }
    }
}

QBTurretSlot* QBLevelGui::getSlot(int tag) const {
    for (const eng::RefPtr<QBTurretSlot>& slot : m_turretSlots) {
        if (slot->tag() == tag) {
            return slot.get();
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------------------- waves

void QBLevelGui::showNextWaveButton() {
    m_waveControls->showNextWaveButton();
    if (m_waveBoard) {
        m_waveBoard->refresh();
    }
}

void QBLevelGui::hideNextWaveButton() {
    m_waveControls->hideNextWaveButton();
}

void QBLevelGui::waveCleared(int wavesStarted) {
    showNextWaveButton();
    // Once only: a base repair between the waves checks again and must not teach again.
    const int page =
        m_level ? QBTutorialWindow::pageAfterFirstWave(m_level->pack(), m_level->levelIndex()) : 0;
    // Page 0 means there is nothing to teach after this level's first wave. The flag is set before
    // the page is queued, so a second call with wavesStarted still at 1 opens nothing.
    if (page && wavesStarted == 1 && !m_firstWavePageShown) {
        m_firstWavePageShown = true;
        openInTurn(QBTutorialWindow::createPage(page));
    }
}

// ------------------------------------------------------------------------------- windows

void QBLevelGui::windowClosing(const QBWindow& window, bool clearSelection) {
    // The slots may have been given a special state for the move, so closing its window works out
    // Free or ForSale again.
    if (window.tag() == QBWindow::WindowTurretMove) {
        updateSlots(0);
    }
    if (window.tag() == QBWindow::WindowLevelLose) {
        lowerTimer();  // a repair: the run goes on
    }
    if (clearSelection) {
        m_slots.clearSelection();
    }
}

// Gives control back to the level once a window has gone. It switches on the buttons, the slots
// and the turrets together, whichever of them had been switched off.
void QBLevelGui::windowClosed() {
    m_slots.windowClosed();
    enableActiveElements();
    // The settings window may have switched the aid while the level stood still.
    const bool aid = QBAppSettings::instance()->colourAid();
    if (m_level) {
        m_level->showAid(aid);
    }
    if (m_baseGauge) {
        m_baseGauge->showAid(aid);
    }
}

void QBLevelGui::openStartWindows() {
    if (!m_level) {
        return;
    }
    // A level that teaches opens its first tutorial page, and the page that ends the lesson
    // shows the banner as it closes; any other level shows the banner at once.
    const int page = QBTutorialWindow::pageOnStart(m_level->pack(), m_level->levelIndex());
    // Page 0 and a page that could not be created both end in the other branch, so the banner is
    // shown in either case.
    if (QBTutorialWindow* tutorial = page ? QBTutorialWindow::createPage(page) : nullptr) {
        openInTurn(tutorial);
    } else {
        m_level->showLevelInfoOnStart();
    }
    // One notice for each turret the level makes available, one after the other and after
    // the tutorial, which teaches what the notices take for granted (building turrets).
    for (const auto& [type, level] : m_level->levelInfo()->newTurrets()) {
        openInTurn(QBNewTurretsWindow::create(type, level));
    }
}

QBLevelGui* QBLevelGui::hostOf(const QBWindow* window) {
    // The host handed over by the window stack; only this interface opens in-level windows.
    return window ? dynamic_cast<QBLevelGui*>(window->host()) : nullptr;
}

// Lets a window reach the level it was opened over, as QBLevelCompleteWindow does for its ways on.
// Gives nullptr for a null window or one hosted by something else.
QBLevel* QBLevelGui::levelOf(const QBWindow* window) {
    const QBLevelGui* gui = hostOf(window);
    return gui ? gui->level() : nullptr;
}

void QBLevelGui::pauseBtn_onPress(eng::Ref*, int) {
    openWindow(GetPauseWindow());
}

void QBLevelGui::pauseOnReturn() {
    // Does nothing while a window is open or waiting, so the pause window does not come on top of
    // it or ahead of it.
    if (!currentWindow() && windowsWaiting() == 0) {
        openWindow(GetPauseWindow());
    }
}

void QBLevelGui::showLevelFinalScreen(const QBLevelOutcome& outcome, const QBEarnedStocks& earned) {
    // Without a level, -1 stands for both pack and index. The panel size passed here has to match
    // the one the window chooses in its own init, hence the same test on earned.
    m_windows->openOutcome(
        QBLevelCompleteWindow::create(outcome, m_level ? m_level->pack() : -1,
                                      m_level ? m_level->levelIndex() : -1, earned),
        QBOutcomeWindowLayout::completePanel(!earned.empty()));
}

void QBLevelGui::showLevelLoseWindow(int secondsSurvived) {
    m_windows->openOutcome(QBLevelLoseWindow::create(secondsSurvived),
                           QBOutcomeWindowLayout::kLosePanel);
    // The timer is raised only if the lose window really is the current one after the call;
    // otherwise it would be moved over some other window.
    if (QBWindow* window = currentWindow(); window && window->tag() == QBWindow::WindowLevelLose) {
        raiseTimerOver(*window);
    }
}

// Moves the timer into the middle of the gap between the window's top edge and the top of the
// screen. With a visible height of 320 and the window's top at 260, it stands at 290. lowerTimer
// undoes this when the lose window closes.
void QBLevelGui::raiseTimerOver(const QBWindow& window) {
    if (!m_timer) {
        return;
    }
    // The panel is centred on the window's origin.
    const float panelTop = QBOutcomeWindowLayout::kLosePanel.height / 2.f;
    // Half the panel's height is in the window's own units; the conversion applies the window's
    // scale and position to give the height on screen.
    const float windowTop = window.convertToWorldSpace({0.f, panelTop}).y;
    m_timer->setPosition(m_visible.width / 2.f, (windowTop + m_visible.height) / 2.f);
    m_timer->setZOrder(kOverWindowsZ);
}

// Puts the timer at its normal place, three quarters of the way up (240 of 320), and back to the
// default order. It serves both the first placing in addTimer and the return after raiseTimerOver.
void QBLevelGui::lowerTimer() {
    if (!m_timer) {
        return;
    }
    m_timer->setPosition(m_visible.width / 2.f, m_visible.height * 3.f / 4.f);
    m_timer->setZOrder(0);
}

// ------------------------------------------------------------------------------- the rest

void QBLevelGui::showInsufficientFunds() {
    m_gold->flashShortOfGold();
    QBSoundManager::instance()->playEffect(QBSoundManager::SoundBadAction);
}

// The timer exists only once this has been called; until then raiseTimerOver and lowerTimer do
// nothing. The result is null if the label could not be made.
eng::Label* QBLevelGui::addTimer() {
    m_timer = whiteLabel("00:00", 0.f, eng::TextAlignment::Center);
    if (m_timer) {
        m_timer->setScale(2.f * m_guiScale);
        m_timer->setAnchorPoint({0.5f, 0.5f});
        addChild(m_timer);
        lowerTimer();
    }
    return m_timer.get();
}

void QBLevelGui::setButtonsEnabled(bool enabled) {
    if (m_pauseButton) {
        m_pauseButton->setEnabled(enabled);
    }
    m_waveControls->setEnabled(enabled);
    if (m_weapons) {
        m_weapons->setEnabled(enabled);
    }
}

void QBLevelGui::setAreasTouchEnabled(bool enabled) {
    for (const eng::RefPtr<QBTurretSlot>& slot : m_turretSlots) {
        slot->area()->setTouchEnabled(enabled);
    }
}

// The buttons are always switched off, the slots and turrets only on request. There is no matching
// partial way back: enableActiveElements switches all three on.
void QBLevelGui::disableActiveElements(bool slots, bool turrets) {
    setButtonsEnabled(false);
    if (slots) {
        setAreasTouchEnabled(false);
    }
    if (turrets && m_level) {
        m_level->disableTurretsTouch();
    }
}

void QBLevelGui::enableActiveElements() {
    setButtonsEnabled(true);
    setAreasTouchEnabled(true);
    if (m_level) {
        m_level->enableTurretsTouch();
    }
}
