#pragma once
// What the level shows of itself beyond its actors: the background, the black strips that
// hide the screen's edges while it shakes, the banners ("Level 3", "Wave 2"), the shakes and
// the explosions that are not a ship's own.
//
// Nothing here decides the game: a shake and a banner are actions of the level layer and its
// actors' layer, and they run on while the battle is paused, as the design wants of them.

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
    // `level` is the level layer (it shakes), `actors` the layer banners and explosions go to.
    QBLevelView(eng::Node& level, eng::Node& actors, int levelScale);

    // The background, scaled by the smallest whole number that covers the window; added to
    // `level` first, under every layer.
    static void addBackground(eng::Node& level);
    // Black strips outside the borders, as wide as the largest shake.
    void addBlackAreasOutBorders();

    // "Level N" in the middle of the screen, once per level.
    void showLevelInfoOnStart(int levelIndex);
    void showWaveInfo(int wavesStarted);
    // A shake of strength k (0 to 1) of getMaxShakeOffset, replacing the one running.
    void shakeLevel(float k);
    float getMaxShakeOffset() const;
    void showExplosion(eng::Vec2 position, float scale);

    // Stops the running shake (the level is going).
    void stop();

private:
    // A banner label growing in and then fading out again.
    eng::Label* showBanner(const std::string& text, eng::Vec2 at, float startScale);

    eng::Node& m_level;
    eng::Node& m_actors;
    int m_levelScale = 1;
    bool m_levelInfoShown = false;
    eng::RefPtr<eng::Action> m_shakeActions;
};
