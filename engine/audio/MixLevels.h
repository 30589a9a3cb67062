#pragma once
// The mix rules every backend follows (the desktop and headless mixer, and the browser's Web
// Audio graph): effects and music sit well under full scale so that a busy fight has headroom,
// a few copies of one effect at most sound together, and a limiter catches the rest.

namespace eng::mix {

// -6 dB: a lone effect at gain 1, centred.
constexpr float kEffectLevel = 0.5f;
// -9 dB: the music sits under the effects.
constexpr float kMusicLevel = 0.355f;
// Copies of one sound file playing at once; a new one stops the oldest.
constexpr int kVoicesPerEffect = 3;
// The limiter's ceiling, -1 dBFS: the mix never goes above it.
constexpr float kCeiling = 0.891f;
// Seconds the limiter takes to give back about two thirds of a gain cut.
constexpr float kLimiterRelease = 0.12f;

// Equal-power pan with unity at the centre: pan -1 (left) to 1 (right).
struct PanGains {
    float left;
    float right;
};
PanGains panGains(float pan);

}  // namespace eng::mix
