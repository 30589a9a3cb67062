#pragma once
// Where the level-complete, lose and pause windows put their parts, from sizes alone (no
// texture is read), so the rules can be checked without building a window. As with the turret
// windows, every panel is centred on its window's origin and positions are in the window's
// unscaled units; (px, py) is the panel's bottom-left corner.

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/catalog/QBLevelInfo.h"

class QBOutcomeWindowLayout {
public:
    static constexpr eng::Size kCompletePanel{300, 260};
    // A win that earned stocks shows them in a row of their own, between the table and the
    // buttons, in a panel this much taller.
    static constexpr float kEarnedRowHeight = 26;
    static constexpr float kEarnedGap = 4;  // between an icon and its count, and between items
    static constexpr eng::Size kLosePanel{420, 205};
    static constexpr eng::Size kPausePanel{275, 125};
    static constexpr eng::Size kCompleteButton{75, 40};
    // The lose and pause windows' way-out buttons.
    static constexpr eng::Size kExitButton{75, 50};
    static constexpr eng::Size kToggle{40, 40};
    // The pause window's settings button: its caption and margins, as high as a toggle.
    static constexpr eng::Size kSettingsButton{84, 40};
    static constexpr float kButtonGap = 10;   // between the buttons of a bottom row
    static constexpr float kBottomLift = 15;  // from the panel's bottom edge to a row's bottom

    // The stars a rating shows: one to three, none for a perfect result (it has a picture of its
    // own instead).
    static int stars(QBLevelInfo::LevelStatus status);

    // Boxes of a row of buttons of `sizes`, kButtonGap apart, centred on the panel's vertical
    // centre line, their bottoms kBottomLift above its bottom edge.
    static std::vector<eng::Rect> bottomRow(const eng::Rect& panel,
                                            const std::vector<eng::Size>& sizes);

    // The level-complete window. The share icons hang in a row under the panel's top (under
    // the perfect title, which stands centred inside the panel's top edge); the result picture
    // comes next, and for a rating that is not perfect "Victory" and its stars stand left of
    // the picture; the score table follows, its rows kRowSpacing apart.
    static constexpr float kTitleInset = 6;  // from the panel's top to the perfect title's
    static constexpr float kRowSpacing = 3;  // between two lines of the table
    struct Complete {
        std::array<eng::Vec2, 3> shareIcons;  // top-left corners
        eng::Vec2 title;                      // the perfect title's top centre
        eng::Vec2 picture;                    // centre of the result picture
        eng::Vec2 victory;                    // right-middle point of "Victory"
        eng::Vec2 stars;                      // centre of the row of stars
        float starGap;                        // between two stars
        float captionLeft;                    // the table's captions start here
        float valueRight;                     // and its values end here
        float firstRow;                       // centre of the table's first row
        float rowStep;                        // from one row's centre to the next
    };
    // `title` is the perfect title's size (read only for a perfect result).
    static Complete complete(const eng::Rect& panel, eng::Size shareIcon, eng::Size picture,
                             eng::Size title, float labelHeight, bool perfect);
    // The level-complete panel, with or without the row of stocks earned.
    static eng::Size completePanel(bool earned);
    // The height of the centre of the row of stocks earned, in a panel that has one.
    static float earnedRow(const eng::Rect& panel);

    // The lose window while it counts down: the title, "Restore your base", the timer and
    // under them the row of the repair buttons (the health button, the free video's button
    // right of it); once the countdown is over, the defeat picture.
    struct Lose {
        eng::Vec2 title;      // centre
        eng::Vec2 restore;    // centre of "Restore your base"
        eng::Vec2 timer;      // centre
        float restoreRowTop;  // the repair buttons hang from here
        eng::Vec2 defeat;     // where the defeat picture's kDefeatAnchor goes
    };
    static constexpr eng::Vec2 kDefeatAnchor{0.5f, 0.35f};
    static constexpr float kTitleScale = 2;
    static constexpr float kLoseTextScale = 2;
    // The title's top stands kLoseTitleInset under the panel's; `titleHeight` is the title's
    // unscaled height (it is drawn at kTitleScale).
    static constexpr float kLoseTitleInset = 8;
    static Lose lose(const eng::Rect& panel, float titleHeight, float labelHeight);

    // The pause window: the three buttons' centres, and in the top row the centres of the
    // settings button and of the two toggles, spaced so that 56-point touch areas stay apart.
    struct Pause {
        std::array<eng::Vec2, 3> buttons;  // Restart, Levels, Main menu
        eng::Vec2 settings;
        eng::Vec2 sound;
        eng::Vec2 music;
    };
    static Pause pause(const eng::Rect& panel);

    // The window's scale on a screen of `visible`: the GUI scale when the panel fits at it,
    // else the largest whole scale below that fits (pixel art stays crisp), else whatever
    // fraction fits.
    static float fitScale(eng::Size panel, eng::Size visible, float guiScale);
};
