#pragma once
// Where the level select's parts go, from sizes and statuses alone, so that the placement can
// be checked without building the menu.
//
// A pack page is a grid of level buttons in rows of four at the 1st to 4th fifths of the
// width; a pack of ten ends in a row of two at the 2nd and 3rd fifths. Rows are a third of
// the height left over by the paging buttons apart, counted down from the top of the screen.

#include <array>
#include <string>

#include "engine/base/Geometry.h"

class QBLevelSelectLayout {
public:
    static constexpr int kColumns = 4;
    // The paging buttons take this many of their heights off the screen's height.
    static constexpr float kPageButtonRows = 2.5f;

    // The whole factor by which the background of `picture` covers `screen`: from the whole
    // part of the ratio of the sides that fit worst, counted up until it covers.
    static int backgroundScale(eng::Size picture, eng::Size screen);

    // The distance between rows of level buttons.
    static float rowSpacing(float visibleHeight, float pageButtonHeight, float guiScale);

    // The centre of level `index`'s button, relative to the top-left corner of the screen
    // (its y is negative).
    static eng::Vec2 levelAt(int index, float visibleWidth, float rowSpacing);

    // The three stars under a won level, left to right: their top-centre points relative to
    // the level picture's bottom-centre point, and whether each is greyed (not earned).
    struct Star {
        eng::Vec2 at;
        bool greyed;
    };
    static std::array<Star, 3> stars(int status, eng::Size star);
    // Whether a status is a won level (one star to perfect).
    static bool isWon(int status);

    // One level button in screen points, at menu button scale `buttonScale`: the picture at
    // the whole scale just above 1.3 times it, its parts at whole scales in proportion; the
    // touch area at least a fingertip around the picture; on a locked level the number in the
    // space left of the padlock, which stands a third of the picture's width right of centre.
    // Points are from the touch area's bottom-left corner.
    struct Cell {
        int pictureScale, numberScale, starScale, padlockScale, badgeScale;
        eng::Size touch;
        eng::Rect picture;
        eng::Vec2 number;
        eng::Rect padlock;  // empty when open
    };
    static Cell cell(float buttonScale, bool locked, eng::Size picture, eng::Size padlock);

    // Who opens what: the notice a tap on locked level `index` of pack `pack` shows, and the
    // one for the locked survival mode.
    static std::string lockedNotice(int pack, int index);
    static std::string survivalNotice();
    // Survival opens with this level of this pack (the player record's rule).
    static constexpr int kSurvivalPack = 0;
    static constexpr int kSurvivalLevel = 9;

private:
    static std::string opener(int pack, int index);
};
