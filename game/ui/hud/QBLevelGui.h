#pragma once
// The interface over a running level: the five turret slots, the counters (gold, meteors,
// mines, base repairs), the pause, start-wave and double-speed buttons, the super-weapon
// buttons with their cooldowns, and the one slot for a modal window (opening a window pauses
// the level, closing it resumes it). It also turns taps on slots and turrets into the shop,
// buying a slot and moving a turret (m_state).
//
// The level creates it once and reaches it through QBLevel::m_instance->gui(); every call
// works without a running level too (nothing is paused, resumed or bought then).

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/progress/QBStockRewards.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindowHost.h"

class QBIconButton;
class QBLevel;
class QBLevelPauseWindow;
struct QBLevelOutcome;
class QBStateIconButton;
class QBTextButton;
class QBTurret;
class QBTurretSlot;
class QBWindow;

class QBLevelGui : public eng::Node, public QBWindowHost {
public:
    enum State : int {
        StateFree = 0,
        StateMovingTurret = 1,
        StateShopping = 3,
    };
    static constexpr int kSlotsCount = 5;

    static constexpr eng::Color3B kCaptionInk = QBTextButton::kInk;
    static constexpr eng::Color3B kWhite = QBTextButton::kPressedInk;
    static constexpr eng::Color3B kWarningRed{255, 50, 50};
    static constexpr uint8_t kDimmerOpacity = 120;
    static constexpr uint8_t kCoolingOpacity = 128;
    // A super weapon's icon refills in this many steps of kCooldownStep real seconds.
    static constexpr int kCooldownSteps = 12;
    static constexpr float kCooldownStep = 0.42f;
    static constexpr float kInsufficientFundsFlash = 0.25f;

    // The slots go into `slotLayer` (a layer of the level), the rest into the interface.
    static QBLevelGui* create(eng::Node* slotLayer);
    bool init(eng::Node* slotLayer);
    ~QBLevelGui() override;

    // ---- counters
    void updateMoney(int money);
    void updateScore(int score) { (void)score; }  // the HUD shows no score
    void updateFreeSlots(int slots);
    void updateMeteors();
    void updateMines();
    void updateHealths();

    // ---- slots
    // Every slot not occupied gets `state`; 0 asks for Free or ForSale by the level's free
    // building places.
    void updateSlots(int state);
    QBTurretSlot* getSlot(int tag) const;
    void turretSlotPressed(QBTurretSlot* slot);

    // ---- waves and speed
    // Between waves: the start-wave button, at normal speed and without the speed toggle.
    void showNextWaveButton();
    // During a wave: the speed toggle instead of the start-wave button.
    void hideNextWaveButton();

    // ---- windows
    // Opening a window closes the open one first (balancing the level's pause).
    void openWindow(QBWindow* window);
    // Only the open window can be closed; any other is left alone.
    void closeWindow(QBWindow* window, bool clearSelection) override;
    // Opens `window` now if none is open and none waits, else after those before it have
    // closed (the notices at a level's start come one after another).
    void openInTurn(QBWindow* window);
    size_t windowsWaiting() const { return m_waiting.size(); }
    // The interface a window is open in, or nullptr (the window is not open in one).
    static QBLevelGui* hostOf(const QBWindow* window);
    QBWindow* currentWindow() const { return m_window.get(); }
    eng::Node* currentOverlay() const { return m_overlay.get(); }
    // The pause window, made once and opened again each time.
    QBWindow* GetPauseWindow();
    // Back from the background: the pause window, unless a window is open or waits (the level
    // is paused already, or a notice comes first).
    void pauseOnReturn();
    // The level-complete window with the figures the level saved.
    // `earned` is what the win added to the stocks, which the window shows.
    void showLevelFinalScreen(const QBLevelOutcome& outcome, const QBEarnedStocks& earned = {});
    // The lose window; `secondsSurvived` is 0 in the campaign.
    void showLevelLoseWindow(int secondsSurvived);

    // ---- turrets and the shop (the turret windows call these)
    // The info window of `turret` under a spotlight on it; nothing for the selected turret.
    void showTurretMenu(QBTurret* turret);
    // The shop for the pressed slot (dimmed; shopping).
    void showShop();
    // The move of the selected turret: every unoccupied slot becomes a target (movingTurret).
    void showMoveTurret();
    // One more free slot, paid for, and the shop for the pressed slot. Without the gold (it
    // cannot change under the confirmation, but a second confirmation must not pay again)
    // the money flashes instead.
    void slotBuyConfirmed();
    // A level-1 turret of the type on the pressed slot, paid for; nothing when the slot is no
    // longer free or the gold is short, so a repeated purchase never pays twice.
    void purchaseTurretSelected(int turretType);
    // Pays and starts the upgrade of the selected turret, then forgets it; nothing when it
    // cannot be upgraded (top level, the level's cap, short of gold, not standing ready).
    void upgradeTurret();
    QBTurret* selectedTurret() const { return m_selectedTurret.get(); }
    QBTurretSlot* pressedSlot() const { return m_pressedSlot; }

    // ---- the rest
    void showInsufficientFunds();
    // A "00:00" label for the survival clock, added to the interface; the caller owns its text.
    eng::Label* addTimer();
    void disableActiveElements(bool slots, bool turrets);
    void enableActiveElements();

    // ---- parts, for the level, tools and tests
    QBTextButton* nextWaveButton() const { return m_nextWaveButton.get(); }
    QBStateIconButton* speedButton() const { return m_speedButton.get(); }
    QBIconButton* pauseButton() const { return m_pauseButton.get(); }
    QBIconButton* meteorsButton() const { return m_meteors.button.get(); }
    QBIconButton* minesButton() const { return m_mines.button.get(); }
    QBIconButton* healthButton() const { return m_healthButton.get(); }
    eng::Sprite* meteorIcon() const { return m_meteors.icon.get(); }
    eng::Sprite* mineIcon() const { return m_mines.icon.get(); }
    eng::Label* moneyLabel() const { return m_moneyLabel.get(); }
    eng::Label* meteorsCount() const { return m_meteors.count.get(); }
    eng::Label* minesCount() const { return m_mines.count.get(); }
    eng::Label* healthsCount() const { return m_healthsCount.get(); }
    eng::Label* freeSlotsCount() const { return m_freeSlotsCount.get(); }

    int m_state = StateFree;

protected:
    QBLevelGui() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // What tells the super weapons apart (caption, icon, stock, effect, analytics names).
    struct WeaponKind;
    // One super weapon's button, the icon drawn on it (a separate sprite, so the cooldown can
    // crop it) and its stock count.
    struct SuperWeapon {
        const WeaponKind* kind = nullptr;
        eng::RefPtr<QBIconButton> button;
        eng::RefPtr<eng::Sprite> icon;
        eng::RefPtr<eng::Label> count;
    };

    // The running level this interface belongs to, or null.
    QBLevel* ownLevel() const;
    void addSlots(eng::Node* slotLayer);
    void addTopRow();
    void addBottomRow();
    // A white counter label of `width`, scaled by the GUI scale.
    eng::Label* addCounter(const std::string& text, float width, eng::TextAlignment alignment);
    // Builds `weapon` as a `kind` with its button's bottom-right corner at `bottomRight`.
    void addSuperWeapon(SuperWeapon& weapon, const WeaponKind& kind, eng::Vec2 bottomRight);
    void updateCount(const SuperWeapon& weapon);
    // A press: one from the stock, the weapon's effect on the level, then the cooldown.
    void superWeaponPressed(SuperWeapon& weapon);
    void addSpeedButton();
    void removeSpeedButton();
    // A black cover of the dimmer's opacity over `box` of the screen.
    eng::Sprite* makeCover(const eng::Rect& box) const;
    // The dimmer under a window: black over the whole visible area.
    eng::Node* makeDimmer() const;
    // Black over everything but the turret's drawn box.
    eng::Node* makeSpotlight(const QBTurret& turret) const;
    void openNextWaiting();
    // Opens an outcome window scaled down, if need be, so that its `panel` fits the screen.
    void openOutcomeWindow(QBWindow* window, eng::Size panel);
    void startCooldown(SuperWeapon& weapon);
    void setAreasTouchEnabled(bool enabled);
    void setButtonsEnabled(bool enabled);

    void nextWaveBtn_onPress(eng::Ref* sender, int controlEvent);
    void speedBtn_onPress(eng::Ref* sender, int controlEvent);
    void pauseBtn_onPress(eng::Ref* sender, int controlEvent);
    void healthBtn_onPress(eng::Ref* sender, int controlEvent);

    float m_scale = 1.f;     // the level's pixel scale, for buttons
    float m_guiScale = 1.f;  // for counters
    eng::Size m_visible;

    std::vector<eng::RefPtr<QBTurretSlot>> m_slots;
    eng::RefPtr<QBIconButton> m_pauseButton;
    eng::RefPtr<eng::Sprite> m_coin;
    eng::RefPtr<eng::Label> m_moneyLabel;
    SuperWeapon m_meteors;
    SuperWeapon m_mines;
    eng::RefPtr<QBIconButton> m_healthButton;
    eng::RefPtr<eng::Label> m_healthsCount;
    eng::RefPtr<eng::Sprite> m_freeSlotIcon;
    eng::RefPtr<eng::Label> m_freeSlotsCount;
    eng::RefPtr<QBTextButton> m_nextWaveButton;
    eng::RefPtr<QBStateIconButton> m_speedButton;
    eng::RefPtr<QBWindow> m_window;
    eng::RefPtr<eng::Node> m_overlay;
    eng::RefPtr<QBTurret> m_selectedTurret;
    QBTurretSlot* m_pressedSlot = nullptr;  // one of m_slots
    eng::RefPtr<QBLevelPauseWindow> m_pauseWindow;
    std::deque<eng::RefPtr<QBWindow>> m_waiting;  // to open in turn
    bool m_opening = false;                       // inside openWindow
};
