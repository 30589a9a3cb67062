#pragma once
// What the player sees of a built turret: its type and level, bars for damage, fire speed and
// range with their figures (and the next level's, when an upgrade can be bought), the strip it
// watches drawn on the field (the interface's spotlight), and the titled buttons to upgrade it
// (with the price; a padlock when the level caps the type below the next level; none at the type's
// top level), move it and sell it for half of all the gold put into it.
//
// Selling asks first, through the native dialog. The window stays open meanwhile and ignores
// further presses of Sell; "Yes" pays the sell price, removes the turret and closes the
// window, and does nothing once the window has been closed another way (the pause button).
// The turret is not owned: the interface keeps its selected turret while the window is open.

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "game/ui/QBWindow.h"

class QBIconButton;
class QBLevelGui;
class QBSellButton;
class QBTurret;
class QBTurretParameterScale;

class QBTurretInfoWindow : public QBWindow {
public:
    static constexpr const char* kCaptionUpgrade = "Upgrade";
    static constexpr const char* kCaptionMove = "Move";
    static constexpr const char* kCaptionSell = "Sell";
    static constexpr const char* kSellTitle = "Selling turret";
    static constexpr const char* kSellMessage = "Do you really want to sell this turret?";

    // "Laser ", "Plasma ", "Rocket " (with the trailing space), "" for others.
    static const char* typeCaption(int turretType);

    // The window of `turret`, whose upgrades the level caps at `levelCap`.
    static QBTurretInfoWindow* create(QBTurret* turret, int levelCap);
    bool init(QBTurret* turret, int levelCap);
    const char* className() const override { return "QBTurretInfoWindow"; }

    QBTurret* turret() const { return m_turret; }
    int sellPrice() const { return m_sellPrice; }
    // nullptr when the turret is at its type's top level.
    QBIconButton* upgradeButton() const { return m_upgradeButton.get(); }
    QBIconButton* moveButton() const { return m_moveButton.get(); }
    QBSellButton* sellButton() const { return m_sellButton.get(); }
    eng::NineSliceSprite* panel() const { return m_panel.get(); }
    // Row 0 damage, 1 fire speed, 2 range.
    QBTurretParameterScale* parameter(int row) const;
    bool isAskingToSell() const { return m_askingToSell; }

protected:
    QBTurretInfoWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // The next level exists and the level allows it (the gold is the upgrade button's matter).
    bool upgradeOnSale() const;
    void addContent();
    void addButtons();
    void upgradeSubmitBtn_onPress(eng::Ref* sender, int controlEvent);
    void moveBtn_onPress(eng::Ref* sender, int controlEvent);
    void sellBtn_onPress(eng::Ref* sender, int controlEvent);
    // Closes the window keeping the selection, then has the interface go on with `next`.
    void closeThen(void (QBLevelGui::*next)());
    void sellAnswered(int button);

    eng::RefPtr<eng::NineSliceSprite> m_panel;
    eng::RefPtr<eng::Node> m_content;
    eng::RefPtr<QBIconButton> m_upgradeButton;
    eng::RefPtr<QBIconButton> m_moveButton;
    eng::RefPtr<QBSellButton> m_sellButton;
    QBTurret* m_turret = nullptr;
    int m_sellPrice = 0;
    int m_levelCap = 0;
    bool m_askingToSell = false;
    // Lives as long as the window; the sell dialog's answer finds the window through it.
    const std::shared_ptr<QBTurretInfoWindow*> m_self = std::make_shared<QBTurretInfoWindow*>(this);
};
