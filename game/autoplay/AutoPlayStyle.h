#pragma once
// The two judgements of the strategy that no catalogue settles, and which the coach varies from
// play to play along with the build order: how much of a homing turret's fire ends up in ships
// (many rockets still chase a ship another turret has destroyed), and how much worse per gold a
// buy may be than the best one before the gold is kept for the best.

struct AutoPlayStyle {
    float homingAccuracy = 0.4f;
    float saveBelowShare = 0.3f;
};
