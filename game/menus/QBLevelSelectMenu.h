#pragma once
// The scene the campaign's levels and the survival mode start from. One pack is shown at a
// time as a grid of level buttons marked locked, open, or won with one to three stars and a
// perfect badge; the paging buttons go from pack to pack and past the last pack to a page
// that asks the player to rate the game. "Reset" asks through the native dialog whether to
// reset all progress, "Survival mode" opens survival once it is unlocked, "Back" returns to
// the main menu.
//
// A player who reaches the menu without a game gets a new one. A later pack's first level is
// unlocked when the page is drawn if the previous pack's last level has been won (progress
// saved before the unlock reached across packs). Every page is drawn from the player record.
//
// Reset asks once: while a native dialog is open further presses are ignored. The answer
// acts only while a level select is still the scene on screen and no other scene is on its
// way: "Yes" resets the progress and draws a fresh level select.

#include <string>

#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBTextButton.h"

class QBLevelSelectMenu : public QBScene {
public:
    static constexpr const char* kCaptionReset = "Reset";
    static constexpr const char* kCaptionBack = "Back";
    static constexpr const char* kCaptionSurvival = "Survival mode";
    static constexpr const char* kCaptionRate = "Rate me";
    static constexpr const char* kCaptionPreviousPack = "previous zone";
    static constexpr const char* kCaptionNextPack = "next zone";
    // A level button's caption: this and the number shown on it (1 to 10).
    static constexpr const char* kCaptionLevelPrefix = "level ";
    static constexpr const char* kTitlePrefix = "Level zone ";
    static constexpr const char* kTitleRatingPage = "Coming soon";
    static constexpr const char* kHint = "Choose an unlocked level to start";
    static constexpr const char* kRatePlea = "If you like this game\nplease rate us!";
    static constexpr const char* kResetQuestion = "Are you sure you want to reset your progress?";
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";

    static QBLevelSelectMenu* create();
    // Builds the layer, then registers the menu scene type and asks for the menu music.
    static eng::Scene* scene();

    bool init() override;
    const char* className() const override { return "QBLevelSelectMenu"; }

    // Rebuilds the page of the pack shown.
    void drawLevelPack();
    void menuLevelCallback(eng::MenuItem* item);
    void prevPackCallback(eng::Ref* sender, int controlEvent);
    void nextPackCallback(eng::Ref* sender, int controlEvent);
    void menuResetCallback(eng::Ref* sender, int controlEvent);
    void freeModeCallback(eng::Ref* sender, int controlEvent);
    void menuBackCallback(eng::Ref* sender, int controlEvent);
    void rateBtn_onPress(eng::Ref* sender, int controlEvent);

    // The pack on screen; the number of packs for the rating page.
    int packShown() const { return m_pack; }
    bool isRatingPage() const;
    eng::Label* title() const { return m_title.get(); }
    eng::Label* hint() const { return m_hint.get(); }
    eng::Menu* levelMenu() const { return m_levelMenu.get(); }
    eng::Node* ratingPage() const { return m_ratingPage.get(); }
    QBIconButton* previousPackButton() const { return m_previous.get(); }
    QBIconButton* nextPackButton() const { return m_next.get(); }
    QBTextButton* resetButton() const { return m_reset.get(); }
    QBTextButton* backButton() const { return m_back.get(); }
    QBTextButton* survivalButton() const { return m_survival.get(); }
    eng::Sprite* survivalLock() const { return m_survivalLock.get(); }
    // The level button of `index` on the page shown, or nullptr.
    eng::MenuItem* levelItem(int index) const;

private:
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    QBLevelSelectMenu() = default;

    void addBackground();
    void addTitles();
    // The title's centre at height `y`, the hint under it.
    void placeTitle(float y);
    void addCornerButtons();
    void addPageButtons();
    void addSurvivalButton();
    void drawRatingPage();
    void drawLevels();
    // The status shown for level `index` of the pack on screen, unlocking the first level of
    // a pack whose predecessor's last level has been won.
    int shownStatus(int index) const;
    // At menu button scale `scale`, in screen points.
    eng::MenuItem* makeLevelItem(int index, int status, float scale);
    // What unlocks the level or mode just tapped.
    void showNotice(const std::string& text);
    void showPageButton(QBIconButton* button, bool shown);
    // The answer to the reset question.
    static void resetAnswered(int button);

    int m_pack = 0;
    float m_rowSpacing = 0;
    eng::RefPtr<eng::Label> m_title;
    eng::RefPtr<eng::Label> m_hint;
    eng::RefPtr<eng::Menu> m_levelMenu;
    eng::RefPtr<eng::Node> m_ratingPage;
    eng::RefPtr<QBIconButton> m_previous;
    eng::RefPtr<QBIconButton> m_next;
    eng::RefPtr<QBTextButton> m_reset;
    eng::RefPtr<QBTextButton> m_back;
    eng::RefPtr<QBTextButton> m_survival;
    eng::RefPtr<eng::Sprite> m_survivalLock;
};
