#pragma once
// The base of every modal window: a plain node whose tag says what kind of window it is (the
// level's interface decides from it how the window is shown) and which remembers where its
// centre goes on screen and the overlay shown under it.
//
// Each window builds its own furniture in its init; addPanel and addCloseButton make the two
// standard pieces (the stretched panel centred on the window's origin, the close button in the
// panel's top-right corner) so that every window draws them alike. The close button stands
// inside the panel, kCloseInset in from both edges: hung on the corner, half of it lay over
// whatever the window was opened beside (the HUD's buttons, the screen's edge).
//
// Touch areas: once the window is scaled for the screen, fitTouchTargets grows every button's
// tappable area to a fingertip (QBTouchTargets) as far as the panel and the neighbours allow.
//
// Closing: the close button's action, closeBtn_onPress, asks the window's host (the level's
// interface, which hands itself over when it opens the window and takes itself back when it
// closes it) to close the window. A window a menu adds directly has no host; the menu gives
// its close button its own action.

#include "engine/base/Geometry.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/Node.h"
#include "game/ui/QBWindowHost.h"

class QBIconButton;

class QBWindow : public eng::Node {
public:
    // Window kinds, set as the node tag.
    enum WindowTag : int {
        WindowUntagged = -1,  // tutorial pages and the play window
        WindowTurretInfo = 0,
        WindowTurretMove = 1,
        WindowShop = 3,
        WindowLevelPause = 4,
        WindowLevelComplete = 5,
        WindowSlotBuyConfirm = 6,
        WindowLevelLose = 7,
        WindowNewTurrets = 10,
        WindowEnemyInfo = 11,
        WindowSettings = 12,
    };

    // The close button's caption (scripts press it by this).
    static constexpr const char* kCaptionClose = "close";
    // From the panel's top and right edges to the close button's picture (the panel's frame).
    static constexpr float kCloseInset = 4;
    // The close button's size (its icon with the automatic margins), for windows that keep
    // room for it.
    static constexpr eng::Size kCloseSize{45, 39};
    // Where the close button's centre goes in `panel`.
    static eng::Vec2 closeButtonCentre(const eng::Rect& panel);

    static QBWindow* create();
    bool init() override;

    // The class name, for state dumps and logs; each window overrides it.
    virtual const char* className() const { return "QBWindow"; }

    // Where the window's centre goes, as fractions of the visible width and height.
    eng::Vec2 relativePosition() const { return m_relativePosition; }
    void setRelativePosition(eng::Vec2 position) { m_relativePosition = position; }

    // The dimmer or spotlight shown with the window, removed together with it. Not owned:
    // the host that opened the window holds it and clears this when it closes the window.
    eng::Node* overlay() const { return m_overlay; }
    void setOverlay(eng::Node* overlay) { m_overlay = overlay; }

    // The close button's action: the host closes the window and clears the selection.
    // Nothing happens while the window is open in no host. A window whose closing does more (a
    // tutorial page ends its lesson) overrides it.
    virtual void closeBtn_onPress(eng::Ref* sender, int controlEvent);
    // Whoever shows the window now, or nullptr. Not owned: the host sets itself when it opens
    // the window and clears it when it closes it, so a window closed already (an answer
    // arriving late) reaches no one.
    QBWindowHost* host() const { return m_host; }
    void setHost(QBWindowHost* host) { m_host = host; }

    // The box the window's controls stay in, in its own units: its content box (the panel, or
    // a tutorial page's picture) centred on its origin.
    eng::Rect frameBox() const;
    // Grows the touch areas of the window's buttons for the scale it is drawn at now. Run by
    // whoever scales the window, and by a window that adds buttons later.
    void fitTouchTargets();

protected:
    // A window panel of `size` centred on the window's origin; the window's content size
    // becomes the panel's size. nullptr if the art is missing.
    eng::NineSliceSprite* addPanel(eng::Size size);
    // The standard close button (close icons, automatic size, closeBtn_onPress, captioned
    // kCaptionClose) in the top-right corner of `panel`. nullptr if it cannot be made.
    QBIconButton* addCloseButton(eng::Node* panel);

private:
    eng::Vec2 m_relativePosition{0.5f, 0.5f};
    eng::Node* m_overlay = nullptr;
    QBWindowHost* m_host = nullptr;
};
