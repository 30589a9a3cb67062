#pragma once
// What the HUD tells of a catalogued level's waves: the counter ("Wave 2/3") beside the base's
// health bar, and between waves, on a card over the start-wave button, "Next" over a small
// picture of each kind of ship the coming wave sends, in the order they first come.
//
// The board follows the level by itself, every frame: the wave manager says how many waves have
// started, the start-wave button whether the player stands between two of them. Between waves
// the counter names the wave to come, during one the wave in play. Survival has no board: its
// ships come from no catalogued wave.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

class QBLevelGui;

class QBWaveBoard : public eng::Node {
public:
    // Between the icons, around them inside their card, in units of the level's pixel scale;
    // an icon's height fits a cell of kIconCell of them.
    static constexpr float kIconGap = 3.f;
    static constexpr float kCardPadding = 4.f;
    static constexpr float kIconCell = 11.f;
    // The row of pictures keeps within this share of the screen's width while it can.
    static constexpr float kRowShare = 0.4f;
    // Between the health bar and the counter, in GUI units.
    static constexpr float kCounterGap = 6.f;

    // `barBox` is the base's health bar on screen; `scale` the level's pixel scale.
    static QBWaveBoard* create(const QBLevelGui& gui, eng::Rect barBox, float scale,
                               float guiScale);
    bool init(const QBLevelGui& gui, eng::Rect barBox, float scale, float guiScale);

    void update(float dt) override;
    // Brings the counter and the icons up to date with the level.
    void refresh();

    // "Wave 2/3".
    static std::string counterText(int wave, int total);
    // The largest whole-number scale (at least 1) at which a picture `height` high fits `cell`.
    static int iconScale(float height, float cell);

    eng::Label* counter() const { return m_counter.get(); }
    // The kinds of ship pictured beside the start-wave button; empty while none are.
    const std::vector<int>& iconTypes() const { return m_iconTypes; }
    const std::vector<eng::RefPtr<eng::Sprite>>& icons() const { return m_icons; }
    // The card behind the pictures; null while none are shown.
    eng::Node* card() const { return m_card.get(); }

protected:
    QBWaveBoard() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // Pictures of `types` on a card over `button`.
    void showIcons(const std::vector<int>& types, const eng::Rect& button);
    void clearIcons();

    const QBLevelGui* m_gui = nullptr;  // the HUD holds the board
    float m_scale = 1.f;
    int m_shownWave = -1;
    bool m_shownBetween = false;
    eng::RefPtr<eng::Label> m_counter;
    std::vector<int> m_iconTypes;
    std::vector<eng::RefPtr<eng::Sprite>> m_icons;
    eng::RefPtr<eng::NineSliceSprite> m_card;
    eng::RefPtr<eng::Label> m_caption;
};
