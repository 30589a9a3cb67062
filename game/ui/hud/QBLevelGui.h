#pragma once
// The interface over a running level: the five turret slots, the base's health, the counters
// (gold, meteors, mines, base repairs), the pause, start-wave and double-speed buttons, the
// super-weapon buttons with their cooldowns, and the one slot for a modal window (opening a window
// pauses the level, closing it resumes it).
//
// The HUD is the face; behind it the window stack holds the window slot, the slot interaction
// turns taps on slots and turrets into the shop, buying a place and moving a turret, and the
// weapons row holds the super weapons. What moves gold is the level's rules. The level creates
// its interface once, hands itself in, and tells it when it goes (levelGone): from then on
// nothing is paused, resumed or bought.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/battle/QBBaseLayout.h"
#include "game/progress/QBPlayerInfoObserver.h"
#include "game/progress/QBStockRewards.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindowHost.h"
#include "game/ui/hud/QBBaseGauge.h"
#include "game/ui/hud/QBGoldCounter.h"
#include "game/ui/hud/QBHudWeapons.h"
#include "game/ui/hud/QBSlotInteraction.h"
#include "game/ui/hud/QBWaveBoard.h"
#include "game/ui/hud/QBWaveControls.h"
#include "game/ui/hud/QBWindowStack.h"

class QBIconButton;
class QBLevel;
struct QBLevelOutcome;
class QBStateIconButton;
class QBTurret;
class QBTurretSlot;
class QBWindow;

class QBLevelGui : public eng::Node, public QBWindowHost {
public:
    using State = QBSlotInteraction::State;
    static constexpr int kSlotsCount = QBBaseLayout::kMounts;

    static constexpr eng::Color3B kCaptionInk = QBTextButton::kInk;
    static constexpr eng::Color3B kWhite = QBTextButton::kPressedInk;
    static constexpr eng::Color3B kWarningRed{255, 50, 50};
    static constexpr uint8_t kDimmerOpacity = 120;
    static constexpr uint8_t kCoolingOpacity = QBHudWeapons::kCoolingOpacity;
    static constexpr float kInsufficientFundsFlash = 0.25f;
    // Layout, in units of the level's pixel scale.
    static constexpr float kMargin = 3;  // from the screen's edges
    static constexpr float kBetweenButtons = 5;
    static constexpr float kHealthRight = 44;  // the health button's right edge

    // The slots go into `slotLayer` (a layer of the level), the rest into the interface.
    static QBLevelGui* create(QBLevel& level, eng::Node* slotLayer);
    bool init(QBLevel& level, eng::Node* slotLayer);
    ~QBLevelGui() override;
    // The level is going: the interface no longer reaches it.
    void levelGone() { m_level = nullptr; }
    // The level this interface belongs to, or null once it has gone.
    QBLevel* level() const { return m_level; }
    eng::Size visibleSize() const { return m_visible; }
    // A white label of the HUD's font.
    static eng::Label* whiteLabel(const std::string& text, float width, eng::TextAlignment align);

    // ---- counters
    void updateMoney(int money);
    void updateScore(int score) { (void)score; }  // the HUD shows no score
    void updateFreeSlots(int slots);
    void updateMeteors() { updateStock(QBPlayerInfoObserver::Meteors); }
    void updateMines() { updateStock(QBPlayerInfoObserver::Mines); }
    void updateHealths() { updateStock(QBPlayerInfoObserver::Healths); }
    void updateStock(QBPlayerInfoObserver::Stock stock);
    // The base's health changed (a hit, a repair).
    void baseHealthChanged(float health, float maxHealth);

    // ---- slots
    // Every slot not occupied gets `state`; 0 asks for Free or ForSale by the level's free
    // building places.
    void updateSlots(int state);
    QBTurretSlot* getSlot(int tag) const;
    void turretSlotPressed(QBTurretSlot* slot) { m_slots.slotPressed(slot); }
    // A tap on a turret the level found selectable.
    void turretTapped(QBTurret* turret) { m_slots.turretTapped(turret); }
    // What the next tap on a slot or turret continues.
    State state() const { return m_slots.state(); }

    // ---- waves and speed
    // Between waves: the start-wave button, at normal speed and without the speed toggle.
    void showNextWaveButton();
    // During a wave: the speed toggle instead of the start-wave button.
    void hideNextWaveButton();
    // The field is clear and waves are left: the start-wave button, and after the first wave
    // of a level that teaches, once, its tutorial page.
    void waveCleared(int wavesStarted);

    // ---- windows
    // Opening a window closes the open one first (balancing the level's pause).
    void openWindow(QBWindow* window) { m_windows->open(window); }
    // Only the open window can be closed; any other is left alone.
    void closeWindow(QBWindow* window, bool clearSelection) override {
        m_windows->close(window, clearSelection);
    }
    // Opens `window` now if none is open and none waits, else after those before it have
    // closed (the notices at a level's start come one after another).
    void openInTurn(QBWindow* window) { m_windows->openInTurn(window); }
    // The tutorial's first page (or the level banner) and the new turrets' notices.
    void openStartWindows();
    size_t windowsWaiting() const { return m_windows->waiting(); }
    // The interface a window is open in, or nullptr (the window is not open in one): the
    // in-level windows' one way to the battle, handed to them by the window stack that opened
    // them.
    static QBLevelGui* hostOf(const QBWindow* window);
    // The level of the interface the window is open in, or nullptr.
    static QBLevel* levelOf(const QBWindow* window);
    QBWindow* currentWindow() const { return m_windows ? m_windows->current() : nullptr; }
    eng::Node* currentOverlay() const { return m_windows->overlay(); }
    // The pause window, made once and opened again each time.
    QBWindow* GetPauseWindow() { return m_windows->pauseWindow(); }
    // Back from the background: the pause window, unless a window is open or waits (the level
    // is paused already, or a notice comes first).
    void pauseOnReturn();
    // The level-complete window with the figures the level saved; `earned` is what the win
    // added to the stocks, which the window shows.
    void showLevelFinalScreen(const QBLevelOutcome& outcome, const QBEarnedStocks& earned = {});
    // The lose window; `secondsSurvived` is 0 in the campaign.
    void showLevelLoseWindow(int secondsSurvived);
    QBWindowStack& windows() { return *m_windows; }
    // The window stack's hooks: a window is going (a move window gives the slots back), and
    // it has gone (everything is switched on again).
    void windowClosing(const QBWindow& window, bool clearSelection);
    void windowClosed();

    // ---- turrets and the shop (the turret windows call these)
    void showTurretMenu(QBTurret* turret) { m_slots.showTurretMenu(turret); }
    // The shop for the pressed slot (dimmed; shopping).
    void showShop() { m_slots.showShop(); }
    // The move of the selected turret: every unoccupied slot becomes a target.
    void showMoveTurret() { m_slots.showMoveTurret(); }
    // One more free slot, paid for, and the shop for the pressed slot.
    void slotBuyConfirmed() { m_slots.slotBuyConfirmed(); }
    // A level-1 turret of the type on the pressed slot, paid for by the rules.
    void purchaseTurretSelected(int turretType) { m_slots.purchaseTurretSelected(turretType); }
    // The upgrade of the selected turret, paid for by the rules, then forgets the selection.
    void upgradeTurret() { m_slots.upgradeTurret(); }
    QBTurret* selectedTurret() const { return m_slots.selectedTurret(); }
    QBTurretSlot* pressedSlot() const { return m_slots.pressedSlot(); }

    // ---- the rest
    void showInsufficientFunds();
    // A "00:00" label for the survival clock, added to the interface; the caller owns its text.
    // While the lose window is open the clock stands over it, above the panel, so the time
    // the run lasted stays in sight beside its score.
    eng::Label* addTimer();
    eng::Label* timer() const { return m_timer.get(); }
    void disableActiveElements(bool slots, bool turrets);
    void enableActiveElements();

    // ---- parts, for the level, tools and tests
    QBTextButton* nextWaveButton() const { return m_waveControls->nextWaveButton(); }
    QBStateIconButton* speedButton() const { return m_waveControls->speedButton(); }
    const QBWaveControls& waveControls() const { return *m_waveControls; }
    QBIconButton* pauseButton() const { return m_pauseButton.get(); }
    QBIconButton* meteorsButton() const { return m_weapons->meteorsButton(); }
    QBIconButton* minesButton() const { return m_weapons->minesButton(); }
    QBIconButton* healthButton() const { return m_weapons->healthButton(); }
    eng::Sprite* meteorIcon() const { return m_weapons->meteorIcon(); }
    eng::Sprite* mineIcon() const { return m_weapons->mineIcon(); }
    const QBHudWeapons& weapons() const { return *m_weapons; }
    eng::Label* moneyLabel() const { return m_gold->goldLabel(); }
    eng::Label* meteorsCount() const { return m_weapons->meteorsCount(); }
    eng::Label* minesCount() const { return m_weapons->minesCount(); }
    eng::Label* healthsCount() const { return m_weapons->healthsCount(); }
    eng::Label* freeSlotsCount() const { return m_gold->freeSlotsCount(); }
    QBBaseGauge* baseGauge() const { return m_baseGauge.get(); }
    // The wave counter and the coming wave's ships; null in survival.
    QBWaveBoard* waveBoard() const { return m_waveBoard.get(); }

protected:
    QBLevelGui();
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addSlots(eng::Node* slotLayer);
    void addBaseGauge();
    void addWaveBoard();
    void addTopRow();
    void setAreasTouchEnabled(bool enabled);
    // The clock over `window` (above its top edge and drawn over it), or back in its place.
    void raiseTimerOver(const QBWindow& window);
    void lowerTimer();
    void setButtonsEnabled(bool enabled);

    void pauseBtn_onPress(eng::Ref* sender, int controlEvent);

    QBLevel* m_level = nullptr;
    float m_scale = 1.f;     // the level's pixel scale, for buttons
    float m_guiScale = 1.f;  // for counters
    eng::Size m_visible;
    bool m_firstWavePageShown = false;

    std::vector<eng::RefPtr<QBTurretSlot>> m_turretSlots;
    eng::RefPtr<QBBaseGauge> m_baseGauge;
    eng::RefPtr<QBWaveBoard> m_waveBoard;
    eng::RefPtr<QBIconButton> m_pauseButton;
    eng::RefPtr<eng::Label> m_timer;  // survival only
    std::unique_ptr<QBWaveControls> m_waveControls;
    std::unique_ptr<QBHudWeapons> m_weapons;
    std::unique_ptr<QBGoldCounter> m_gold;
    std::unique_ptr<QBWindowStack> m_windows;
    QBSlotInteraction m_slots{*this};
};
