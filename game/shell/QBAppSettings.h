#pragma once
// Process-wide settings: the screen metrics, the player's switches (sound, music and the
// comfort settings, persisted in the key-value store) and the type of the scene on screen,
// whose previous value decides whether the music already playing may go on.
//
// The comfort settings change only what is shown and how large the touch areas are, never
// the simulation; each defaults to off, today's game, so a store written before they existed
// reads as it always played.

#include "engine/base/Geometry.h"
#include "engine/base/LazySingleton.h"

class QBAppSettings {
    // Only instance() makes one, through eng::LazySingleton: the constructor asks for this
    // tag, which only the class and its holder can name.
    struct Key {
        explicit Key() = default;
    };
    friend class eng::LazySingleton<QBAppSettings>;

public:
    enum SceneType : int {
        SceneNone = 0,
        SceneMenu = 1,
        SceneLevel = 2,
        SceneBestiary = 3,
    };

    // The one bitmap font of every label.
    static constexpr const char* m_fontPath = "fonts/pressStart2P_8.fnt";

    // Creates the settings on first use (reading the switches), then initialises the player
    // record.
    static QBAppSettings* instance();
    // Runs on every instance(): the first call initialises the player record, once.
    void init();
    // Tests only: forgets the settings so the next instance() starts afresh.
    static void ReleaseInstance();
    explicit QBAppSettings(Key);

    // The screen metrics, always those of the backend installed now.
    static eng::Size visibleSize();
    static float guiScale();

    // The whole-number interface scale for a visible height: height / 320 truncated, raised by
    // one when the height is more than 1.3 times that many steps (and at least 1).
    static float guiScaleForHeight(float height);

    bool soundEnabled() const { return m_soundEnabled; }
    bool musicEnabled() const { return m_musicEnabled; }
    // Both store the switch without flushing. Turning sound off silences the effects playing
    // now; turning music on starts the music of the scene on screen.
    void soundEnabled(bool enabled);
    void musicEnabled(bool enabled);
    // What the level's speed button does: off (the default), x1 <-> x2; on, x1 -> x2 -> x3 ->
    // x4 -> x1. Stored without flushing, like the switches above.
    bool fasterSpeeds() const { return m_fasterSpeeds; }
    void fasterSpeeds(bool enabled);

    // Calm motion: no screen shake, no white hit flashes (a smaller steady mark instead),
    // shorter banners.
    bool calmMotion() const { return m_calmMotion; }
    // Colour-blind aid: shapes beside the colours that carry meaning (turret glyphs, the
    // danger mark) and a health bar whose colours part under the common deficiencies.
    bool colourAid() const { return m_colourAid; }
    // Bigger touch areas (not the art) wherever their neighbours leave room.
    bool largeTouch() const { return m_largeTouch; }
    // Each stores the switch without flushing; a scene built afterwards follows it.
    void calmMotion(bool enabled);
    void colourAid(bool enabled);
    void largeTouch(bool enabled);
    // Reads every switch from the store again (after the store was swapped): sound and music
    // through their setters, so that what they stop or start follows.
    void reload();

    SceneType currentSceneType() const { return m_currentSceneType; }
    SceneType previousSceneType() const { return m_previousSceneType; }
    // The current type becomes the previous one.
    void currentSceneType(SceneType type);

    bool initialised() const { return m_initialised; }

private:
    // The faster speeds and the comfort switches, as the store holds them.
    void readComfort();

    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
    bool m_fasterSpeeds = false;
    bool m_calmMotion = false;
    bool m_colourAid = false;
    bool m_largeTouch = false;
    SceneType m_currentSceneType = SceneNone;
    SceneType m_previousSceneType = SceneNone;
    bool m_initialised = false;
};
