#pragma once
// What the level shows of itself beyond its actors: the background, the banners ("Level 3",
// "Wave 2"), the gold a destroyed ship pays rising from it, the shakes and the explosions that
// are not a ship's own.
//
// Nothing here decides the game: a shake, a banner and a gold figure are actions of the
// battlefield layer and its actors' layer, they draw no random number beyond the shake's own,
// and they run on while the battle is paused, as the design wants of them.
//
// A shake moves the battlefield only, never the interface over it, and only right and up by at
// most getMaxShakeOffset(); the background reaches that far past the left and bottom edges
// (mirrored copies of itself), so a shake uncovers stars, never a black edge.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {
class Action;
class Label;
class Node;
}  // namespace eng

class QBLevelView {
public:
    // `field` is the battlefield layer (it shakes), `actors` the layer banners, gold figures
    // and explosions go to.
    QBLevelView(eng::Node& field, eng::Node& actors, int levelScale);

    // The background, scaled by the smallest whole number that covers the window and centred
    // on it, with mirrored copies beyond its left and bottom edges for the shakes to uncover;
    // added to `field` first, under every layer.
    static void addBackground(eng::Node& field);

    // "Level N" in the middle of the screen, once per level.
    void showLevelInfoOnStart(int levelIndex);
    void showWaveInfo(int wavesStarted);
    // "+N" in gold rising from `position` (of the actors' layer) and fading out, over the
    // whole field.
    void showBounty(eng::Vec2 position, int amount);
    // A shake of strength k of getMaxShakeOffset, replacing the one running; a k above 1
    // draws the same numbers and shakes as hard as 1.
    void shakeLevel(float k);
    float getMaxShakeOffset() const;
    void showExplosion(eng::Vec2 position, float scale);

    // Stops the running shake (the level is going).
    void stop();

private:
    // A banner label growing in and then fading out again.
    eng::Label* showBanner(const std::string& text, eng::Vec2 at, float startScale);

    eng::Node& m_field;
    eng::Node& m_actors;
    int m_levelScale = 1;
    bool m_levelInfoShown = false;
    eng::RefPtr<eng::Action> m_shakeActions;
};
