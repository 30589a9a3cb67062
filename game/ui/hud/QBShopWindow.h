#pragma once
// The shop for the slot the player tapped: one button a turret type (laser, plasma, rocket),
// each with its name over it, its build price under it and, under that, what the type does
// (QBShopTypeCard). A type the level does not allow wears a padlock and cannot be
// pressed; one the player cannot afford shows its price in red and cannot be pressed.
// Affordability is judged once, when the window opens. Pressing a type closes the shop and
// has the interface build it on its pressed slot.

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "game/ui/QBButton.h"
#include "game/ui/QBWindow.h"

class QBLevel;
class QBShopTypeCard;

class QBShopWindow : public QBWindow {
public:
    // The buttons' captions, by type (scripts press them): "Laser", "Plasma", "Rocket".
    static const char* caption(int turretType);

    // The shop of `level`, which says which types it allows (none without a level).
    static QBShopWindow* create(const QBLevel* level);
    bool init(const QBLevel* level);
    const char* className() const override { return "QBShopWindow"; }

    eng::NineSliceSprite* panel() const { return m_panel.get(); }
    // The button of a type (its tag is the type), or nullptr.
    QBButton* button(int turretType) const;
    // What the shop says of a type under its button, or nullptr.
    QBShopTypeCard* card(int turretType) const;
    // In place of the price of a type the level does not allow: that it does not; else nullptr.
    static constexpr const char* kNotAllowed = "Not in\nthis level";
    eng::Label* notAllowedNotice(int turretType) const;

protected:
    QBShopWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    bool allows(int turretType) const;
    void addNotAllowed(int turretType, eng::Vec2 at);
    // The button of kItems[index].
    QBButton* makeButton(size_t index);
    // With the colour-blind aid on, the type's glyph in the button's top-left corner.
    static void addGlyph(QBButton* button, int turretType);
    void confirmBtn_onPress(eng::Ref* sender, int controlEvent);

    const QBLevel* m_level = nullptr;  // while the window is built
    eng::RefPtr<eng::NineSliceSprite> m_panel;
    eng::RefPtr<eng::Node> m_row;
};
