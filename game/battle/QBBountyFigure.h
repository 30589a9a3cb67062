#pragma once
// The gold a destroyed ship pays, shown where it was: "+N" in gold in the game's font, on a
// dark plate so it reads over the wreck's explosions, rising and fading out, then gone. Gone
// before the wreck (0.9 s), so the last kill's figure never lies under the window the level's
// end opens.
//
// Only a view: it reads nothing of the battle and draws no random number.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

class QBBountyFigure : public eng::Node {
public:
    static constexpr eng::Color3B kInk{254, 231, 97};
    static constexpr eng::Color3B kPlateInk{24, 20, 37};
    static constexpr uint8_t kPlateOpacity = 170;
    // Over its whole life it rises this many GUI units, fading out over the second part of it.
    static constexpr float kRise = 12.f;
    static constexpr float kHold = 0.3f;
    static constexpr float kFade = 0.5f;

    // The figure for `amount` at `guiScale`, centred on its position; it rises at once.
    static QBBountyFigure* create(int amount, float guiScale);
    bool init(int amount, float guiScale);

    // "+N".
    static std::string text(int amount);
    eng::Label* label() const { return m_label.get(); }

protected:
    QBBountyFigure() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    eng::RefPtr<eng::Sprite> m_plate;
    eng::RefPtr<eng::Label> m_label;
};
