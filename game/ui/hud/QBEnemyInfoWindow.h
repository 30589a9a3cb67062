#pragma once
// The card of one enemy kind, for the bestiary: a header with the ship's picture inside the
// panel, its name, its bounty, and a warning when one hit takes a whole base; under it its
// data (hit points, speed, base damage) on the left and its resistances to the three turret
// types on the right, each as a bar captioned with its figure.
//
// The ship is one made for the card with speed unit 1, so its speed is the catalogue fraction;
// the window keeps it for as long as it lives. Bars are full at 150 hit points, a speed of
// 0.05 and 100 base damage, and a resistance shows as its own fraction. Making a card logs
// that the bestiary was opened.
//
// The card has no close button: the menu that adds it places it, scales it and gives it one
// on the corner found through getWindowWidth() and getWindowHeight().

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "game/ui/QBWindow.h"

class QBEnemy;
class QBTurretParameterScale;

class QBEnemyInfoWindow : public QBWindow {
public:
    static constexpr eng::Size kPanelSize{220, 160};
    static constexpr const char* kLoggedEvent = "Bestiary opened";
    // The parameter rows, in the order parameter() numbers them.
    enum Row : int { RowHp, RowSpeed, RowDamage, RowLaser, RowPlasma, RowRocket, RowsCount };

    // nullptr without an enemy.
    static QBEnemyInfoWindow* create(QBEnemy* enemy);
    bool init(QBEnemy* enemy);
    const char* className() const override { return "QBEnemyInfoWindow"; }

    float getWindowWidth() const { return kPanelSize.width; }
    float getWindowHeight() const { return kPanelSize.height; }

    QBEnemy* enemy() const { return m_enemy.get(); }
    eng::NineSliceSprite* panel() const { return m_panel.get(); }
    // The node the card's parts hang from: the panel's top-left corner.
    eng::Node* content() const { return m_content.get(); }
    // The ship's normal look; nullptr without its art.
    eng::Sprite* picture() const { return m_picture.get(); }
    QBTurretParameterScale* parameter(Row row) const;
    // A row's caption with its figure, e.g. "HP 20" or "Laser 30%".
    static std::string captionOf(Row row, const QBEnemy& enemy);

protected:
    QBEnemyInfoWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addPicture();
    void addHeader();
    void addColumns();

    eng::RefPtr<eng::NineSliceSprite> m_panel;
    eng::RefPtr<eng::Node> m_content;
    eng::RefPtr<QBEnemy> m_enemy;
    eng::RefPtr<eng::Sprite> m_picture;
};
