#pragma once
// The gallery of enemy types: twelve buttons, four to a row in three rows, one per
// QBEnemy::Type. A type the player has met (every type up to the player record's known index)
// shows its picture and opens the ship's card; the others show the hidden picture and are
// off. While a card is open the screen under it is dimmed and every ship button is off; its
// close button switches the known ones on again, reading the known index afresh.

#include <array>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/battle/QBEnemy.h"
#include "game/menus/QBEnemyButton.h"
#include "game/menus/QBMenuWindowSlot.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBTextButton.h"

class QBBestiaryMenu : public QBScene {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr const char* kBackground = "bg_blue.jpg";
    static constexpr const char* kPictures = "gui/bestiary.png";
    // The pictures' sheet: two rows (known, hidden) of this many cells, the first twelve used.
    static constexpr int kSheetColumns = 24;
    static constexpr const char* kHeading = "Display information of\nknown enemies";
    static constexpr const char* kCaptionBack = "Back";
    // A ship button's caption: this and the type's ship number (1 to 12).
    static constexpr const char* kCaptionPrefix = "enemy ";

    // The picture of `type` on a sheet of `sheet` pixels: the top row for a known type, the
    // bottom row for a hidden one.
    static eng::Rect pictureRect(eng::Size sheet, int type, bool known);
    // The centre of the button of `type` on a screen of `visible`.
    static eng::Vec2 buttonAt(eng::Size visible, int type);
    // The scale of the enemy buttons: the menus' button scale, or the largest whole scale
    // (at least 1) at which a row of them stands apart when that would make neighbours touch.
    static float enemyButtonScale(eng::Size visible, float g);

    static QBBestiaryMenu* create();
    // Builds the layer, then registers the bestiary scene type and asks for the menu music.
    static eng::Scene* scene();

    bool init() override;
    const char* className() const override { return "QBBestiaryMenu"; }

    void menuShipCallback(eng::Ref* sender, int controlEvent);
    void menuCloseCallback(eng::Ref* sender, int controlEvent);
    void menuBackCallback(eng::Ref* sender, int controlEvent);

    QBEnemyButton* enemyButton(int type) const;
    QBTextButton* backButton() const { return m_back.get(); }
    const QBMenuWindowSlot& card() const { return m_card; }

private:
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    QBBestiaryMenu() = default;

    void addEnemyButtons(float scale);
    void addBackButton(float scale);
    // Switches on the buttons of the types met so far, the others off.
    void enableKnown(bool enable);

    std::array<eng::RefPtr<QBEnemyButton>, QBEnemy::kTypesCount> m_buttons;
    eng::RefPtr<QBTextButton> m_back;
    QBMenuWindowSlot m_card;
};
