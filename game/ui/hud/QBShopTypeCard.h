#pragma once
// What the shop says of one turret type under its button: the damage a second and the range
// of the level-1 turret it builds, and the ships it is strong against (their pictures, from
// the enemy catalogue's resistances). The node's origin is the middle of its top edge;
// everything stays within kWidth across.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

class QBShopTypeCard : public eng::Node {
public:
    static constexpr float kWidth = 96;
    static constexpr float kLineStep = 13;  // from one line of text to the next
    static constexpr float kShipGap = 4;    // between the ships' pictures
    static constexpr const char* kStrongAgainst = "Strong vs";

    // The figures' lines, as the card writes them.
    static std::string damageLine(int turretType);
    static std::string rangeLine(int turretType);

    static QBShopTypeCard* create(int turretType);
    bool init(int turretType);

    // The ship types pictured, in catalogue order, and their pictures.
    const std::vector<int>& ships() const { return m_ships; }
    const std::vector<eng::RefPtr<eng::Sprite>>& pictures() const { return m_pictures; }

protected:
    QBShopTypeCard() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // A white line centred on the card with its top at `top`.
    eng::Label* addLine(const std::string& text, float top);
    void addShips(float top);

    std::vector<int> m_ships;
    std::vector<eng::RefPtr<eng::Sprite>> m_pictures;
};
