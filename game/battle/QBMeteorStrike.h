#pragma once
// The meteor strike super weapon: twenty meteors launched over 1.8 s from just above the top
// of the screen, falling down and to the right across the field. Each meteor is a projectile
// of the Meteor type; the level routes its hits like any other.
//
// The launches are timed actions on the level layer itself, not on the battle's nodes, so they
// go on while the level is paused; the meteors then wait in the air until the world steps.

#include <string>

class QBLevel;

class QBMeteorStrike {
public:
    static constexpr int kMeteors = 20;
    static constexpr float kDamage = 12.f;

    explicit QBMeteorStrike(QBLevel& level) : m_level(level) {}

    // Starts the twenty timed launches.
    void launch();
    // One meteor, now.
    void addMeteor();

    // How high above a screen `visibleHeight` tall the top of a meteor can start, its images
    // drawn at `levelScale`: the walls must leave room for it.
    static float highestTop(float visibleHeight, int levelScale);

private:
    QBLevel& m_level;
};
