#pragma once
// A page of the tutorial of the first levels: one full picture (its wording is drawn in it)
// with one or two text buttons on its bottom edge. QBTutorialWindow1 to QBTutorialWindow5 are
// the pages; which buttons a page has and what they do is the page table in the .cpp.
//
// Pages are opened through the level's interface, which pauses the level under them. "Next"
// and "Back" put another page in this one's place: opening it closes this page in the same
// call, so the level stays paused across the pages and no window waiting its turn (a
// new-turret notice) slips in between them. "To battle" and "Ok" close the page; on the pages
// that end a start sequence (3 and 5) they then show the level's start banner, once.
//
// Every page also has the standard close button (which Esc presses, as for any window): it
// ends the lesson there, so closing a page of the first level's start sequence goes to battle
// as "To battle" does. It sits on the picture's top-right corner, pulled in where the screen
// is too small to hold it there (the page nearly fills 800 x 480).
//
// A page whose picture is missing is not made (create gives nullptr): the page would be an
// empty panel. The level then starts as if it had no tutorial.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"

class QBTutorialWindow : public QBWindow {
public:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 5;
    static constexpr const char* kCaptionNext = "Next";
    static constexpr const char* kCaptionBack = "Back";
    static constexpr const char* kCaptionToBattle = "To battle";
    static constexpr const char* kCaptionOk = "Ok";

    // A new page `page` (kFirstPage to kLastPage) as its own class, or nullptr.
    static QBTutorialWindow* createPage(int page);
    // The page a level opens at its start instead of showing its banner at once, or 0.
    static int pageOnStart(int pack, int levelIndex);
    // The page a level opens once its first wave has been cleared, or 0.
    static int pageAfterFirstWave(int pack, int levelIndex);

    // Where a button's centre goes on the bottom edge: its x is a sum of fractions of the
    // picture's and the button's widths plus an offset; its y is one button height above the
    // picture's bottom. Relative to the picture's centre, in the window's unscaled units.
    struct Placement {
        float pictureWidths;
        float buttonWidths;
        float offset;
    };
    static eng::Vec2 buttonCentre(const Placement& placement, eng::Size picture, eng::Size button);
    int page() const { return m_page; }
    eng::Sprite* picture() const { return m_picture.get(); }
    // The page's buttons, left to right.
    const std::vector<eng::RefPtr<QBTextButton>>& buttons() const { return m_buttons; }
    QBIconButton* closeButton() const { return m_closeButton.get(); }

    // The buttons' actions (see the header comment).
    void nextBtnCallback(eng::Ref* sender, int controlEvent);
    void backBtnCallback(eng::Ref* sender, int controlEvent);
    void closeBtnCallback(eng::Ref* sender, int controlEvent);
    void closeBtn_onPress(eng::Ref* sender, int controlEvent) override;

protected:
    QBTutorialWindow() = default;
    // Builds page `page` from the page table.
    bool initPage(int page);

private:
    // Puts page `page` in this one's place; without that page, ends the tutorial here.
    void turnTo(int page);
    // Closes the page, then shows the level's start banner if `showBanner`.
    void close(bool showBanner);

    int m_page = 0;
    eng::RefPtr<eng::Sprite> m_picture;
    std::vector<eng::RefPtr<QBTextButton>> m_buttons;
    eng::RefPtr<QBIconButton> m_closeButton;
};
