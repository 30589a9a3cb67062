#pragma once
// A 100 x 60 bestiary button for one enemy type: the ship's picture when the type is known
// (and then a ship of that type, kept for the information window), the hidden picture when it
// is not.

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/QBEnemy.h"
#include "game/ui/QBButton.h"

class QBEnemyButton : public QBButton {
public:
    static constexpr eng::Size kSize{100, 60};

    static QBEnemyButton* create(QBEnemy::Type type, eng::Sprite* knownIcon,
                                 eng::Sprite* unseenIcon, bool known, Handler action);
    bool init(QBEnemy::Type type, eng::Sprite* knownIcon, eng::Sprite* unseenIcon, bool known,
              Handler action);

    const char* className() const override { return "QBEnemyButton"; }

    // The flag only: the picture and the ship are chosen once, at init.
    void setKnown(bool known) { m_known = known; }
    bool isKnown() const { return m_known; }
    QBEnemy::Type type() const { return m_type; }
    // The ship shown in the information window; nullptr for an unknown type.
    QBEnemy* enemy() const { return m_enemy.get(); }
    // The picture on the button (the known or the hidden one), or nullptr.
    eng::Sprite* icon() const { return m_icon.get(); }

private:
    QBEnemy::Type m_type = QBEnemy::AssaultEnemy1;
    eng::RefPtr<QBEnemy> m_enemy;
    eng::RefPtr<eng::Sprite> m_knownIcon;
    eng::RefPtr<eng::Sprite> m_unseenIcon;
    eng::RefPtr<eng::Sprite> m_icon;
    bool m_known = false;
};
