#pragma once
// The choice the main menu offers when the player presses play: the campaign or the survival
// mode, two big text buttons side by side on a panel. The survival button carries a padlock
// until survival is unlocked (the tenth level of the first pack), a "new" badge, a slanted
// "Try Now!" and a line that sells the mode under it.
//
// "Campaign" replaces the running scene with the level select; "Survival" replaces it with a
// survival level once survival is unlocked; before, it shows the notice of what unlocks it
// on the menu holding the window. Whether survival is
// unlocked is read when the button is pressed, the padlock when the window is made.
//
// Like the enemy card the window has no close button of its own: the menu adds it, places
// it, scales it and gives it one, found through getWindowWidth() and getWindowHeight().

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"

class QBPlayWindow : public QBWindow {
public:
    // The buttons' tags, by which btnCallback tells them apart.
    enum ButtonTag : int { TagCampaign = 0, TagSurvival = 1 };
    static constexpr const char* kCaptionCampaign = "Campaign";
    static constexpr const char* kCaptionSurvival = "Survival";
    static constexpr const char* kTryNow = "Try Now!";
    static constexpr const char* kChallenge = "beat your friends in this challenge mode";
    static constexpr float kCaptionScale = 2;

    // Where the parts go, from the two buttons' sizes alone: each button's left-middle point
    // (they are anchored there) and the panel centred on the window's origin.
    struct Layout {
        eng::Vec2 campaign;
        eng::Vec2 survival;
        eng::Size panel;
    };
    static Layout layout(eng::Size campaign, eng::Size survival);

    static QBPlayWindow* create();
    bool init() override;
    const char* className() const override { return "QBPlayWindow"; }

    float getWindowWidth() const { return m_panelSize.width; }
    float getWindowHeight() const { return m_panelSize.height; }

    // Both buttons' action: dispatches on the pressed button's tag.
    void btnCallback(eng::Ref* sender, int controlEvent);

    QBTextButton* campaignButton() const { return m_campaign.get(); }
    QBTextButton* survivalButton() const { return m_survival.get(); }
    // On the survival button; hidden once survival is unlocked.
    eng::Sprite* padlock() const { return m_padlock.get(); }
    eng::NineSliceSprite* panel() const { return m_panel.get(); }

protected:
    QBPlayWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    QBTextButton* addButton(const char* caption, ButtonTag tag);
    // The padlock, the badge and the two labels of the survival button.
    void decorateSurvival();

    eng::Size m_panelSize;
    eng::RefPtr<QBTextButton> m_campaign;
    eng::RefPtr<QBTextButton> m_survival;
    eng::RefPtr<eng::Sprite> m_padlock;
    eng::RefPtr<eng::NineSliceSprite> m_panel;
};
