#pragma once
// A button showing an icon, and optionally a second icon for its highlighted look. Both are
// centred on the button and drawn nearest-neighbour. With an automatic size the button fits
// the normal icon plus the margins (a button without icon fits a 20 x 14 space).

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/ui/QBButton.h"

class QBPrice;

class QBIconButton : public QBButton {
public:
    static QBIconButton* create(eng::Sprite* icon, eng::Sprite* highlightedIcon, float width,
                                float height, Handler action);
    bool init(eng::Sprite* icon, eng::Sprite* highlightedIcon, float width, float height,
              Handler action);

    // Follows the control: the highlighted icon in the highlighted state (when there are both
    // icons), the normal icon in the normal state; a disabled button keeps the look it has.
    void setHighlighted(bool highlighted) override;
    const char* className() const override { return "QBIconButton"; }

    // What the player may not have yet: a padlock centred over the icon, and no presses.
    void lock();
    // The padlock, or nullptr while unlocked.
    eng::Sprite* padlock() const { return m_padlock.get(); }

    // A short white title centred a little above the button's top edge (what the icon does);
    // nullptr if it cannot be made. The title is not touchable.
    eng::Label* addTitle(const std::string& text);
    eng::Label* title() const { return m_title.get(); }

    eng::Sprite* icon() const { return m_icon.get(); }
    eng::Sprite* highlightedIcon() const { return m_highlightedIcon.get(); }

    // The size of the space an icon-less button is built around.
    static constexpr eng::Size kNoIconContent{20, 14};
    // How far under the button's bottom edge a hanging price is centred.
    static constexpr float kPriceDrop = 10;

protected:
    // Shows the highlighted or the normal icon whatever the control's state.
    void showLook(bool highlighted);
    // Hangs a framed price of `amount` centred kPriceDrop under the button's bottom edge (for
    // the buttons that cost or bring gold); nullptr if it cannot be made.
    QBPrice* hangPrice(int amount, bool gain);

private:
    eng::RefPtr<eng::Sprite> m_icon;
    eng::RefPtr<eng::Sprite> m_highlightedIcon;
    eng::RefPtr<eng::Sprite> m_padlock;
    eng::RefPtr<eng::Label> m_title;
};
