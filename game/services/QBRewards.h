#pragma once
// The rules for the gold the ad networks pay: what a reward is worth and how it reaches the
// reserve gold. A reward comes from outside the game, so its amount is checked before anything
// changes: only a whole amount from 1 to kMaxReward is paid, and never past kMaxReserve, so
// the reserve can neither go below zero nor overflow (level gold is added to it in a level).
// A refusal changes nothing and says why in the log.

#include <optional>

class QBRewards {
public:
    static constexpr int kMaxReward = 100000;
    static constexpr int kMaxReserve = 1000000000;

    // Whether a video's reward of `amount` is paid.
    static bool acceptable(int amount);
    // The gold of an offer wall's reward: its whole part (the fraction is dropped), or nothing
    // when that is not acceptable (or the amount is not a number).
    static std::optional<int> offerWallGold(double amount);
    // Adds `gold` to the player's reserve (saved at once) unless that would pass kMaxReserve.
    // `what` names the reward in the log.
    static bool addReserveGold(int gold, const char* what);
};
