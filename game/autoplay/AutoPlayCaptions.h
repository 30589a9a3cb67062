#pragma once
// The captions the autoplayer presses, as docs/command-line.md lists them for tools.

#include "game/catalog/QBTurretTypes.h"
#include "game/ui/QBWindow.h"

namespace autoplay {

inline constexpr const char* kStartWave = "Start\nwave";
inline constexpr const char* kSpeed = "x2";
inline constexpr const char* kMeteors = "meteors";
inline constexpr const char* kMines = "mines";
inline constexpr const char* kHealth = "health";
inline constexpr const char* kClose = "close";
inline constexpr const char* kUpgrade = "Upgrade";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kNextLevel = "Next\nlevel";
inline constexpr const char* kRestore = "restore";

// The window tags of the dump, under the player's names.
enum WindowTag : int {
    TurretInfoWindow = QBWindow::WindowTurretInfo,
    TurretMoveWindow = QBWindow::WindowTurretMove,
    ShopWindow = QBWindow::WindowShop,
    PauseWindow = QBWindow::WindowLevelPause,
    LevelCompleteWindow = QBWindow::WindowLevelComplete,
    SlotPurchaseWindow = QBWindow::WindowSlotBuyConfirm,
    DefeatWindow = QBWindow::WindowLevelLose,
};

// The shop's captions by turret type (the button's tag in the shop), cheapest first.
struct ShopItem {
    int type;
    const char* caption;
};
inline constexpr ShopItem kShopItems[] = {
    {TurretLaser, "Laser"}, {TurretPlasma, "Plasma"}, {TurretRocket, "Rocket"}};

// Turret slot states of the dump.
enum SlotState : int { SlotFree = 1, SlotOccupied = 2, SlotForSale = 3, SlotMoveTarget = 4 };

}  // namespace autoplay
