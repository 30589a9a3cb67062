#pragma once
// The interface over a running level: the five turret slots, the start-wave button, the
// counters and the one slot for a modal window (opening a window pauses the level, closing it
// resumes it).
//
// Minimal for now: the slots, the start-wave button, the counters' values and the window slot.
// The counters' labels, the pause, speed and super-weapon buttons, the shop and the turret
// windows are the interface's own and grow here behind the same calls.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/ui/QBWindowHost.h"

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

    // The slots go into `slotLayer` (a layer of the level), the rest into the interface.
    static QBLevelGui* create(eng::Node* slotLayer);
    bool init(eng::Node* slotLayer);
    ~QBLevelGui() override;

    void updateMoney(int money) { m_money = money; }
    void updateScore(int score) { (void)score; }
    void updateFreeSlots(int slots) { m_freeSlots = slots; }
    void updateMeteors() {}
    void updateMines() {}
    void updateHealths() {}
    // Every slot not occupied gets `state`; 0 asks for Free or ForSale by the level's free
    // building places.
    void updateSlots(int state);
    QBTurretSlot* getSlot(int tag) const;

    void showNextWaveButton();
    void hideNextWaveButton();
    QBTextButton* nextWaveButton() const { return m_nextWaveButton.get(); }

    void showTurretMenu(QBTurret* turret) { (void)turret; }
    void turretSlotPressed(QBTurretSlot* slot) { (void)slot; }

    void openWindow(QBWindow* window);
    void closeWindow(QBWindow* window, bool clearSelection) override;
    QBWindow* currentWindow() const { return m_window.get(); }
    void showLevelFinalScreen(float killedFraction, float baseHealthFraction, int money);
    void showLevelLoseWindow(int secondsSurvived);

    int money() const { return m_money; }
    int freeSlotsShown() const { return m_freeSlots; }

    int m_state = StateFree;

protected:
    QBLevelGui() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void nextWaveBtn_onPress(eng::Ref* sender, int controlEvent);

    std::vector<eng::RefPtr<QBTurretSlot>> m_slots;
    eng::RefPtr<QBTextButton> m_nextWaveButton;
    eng::RefPtr<QBWindow> m_window;
    int m_money = 0;
    int m_freeSlots = 0;
};
