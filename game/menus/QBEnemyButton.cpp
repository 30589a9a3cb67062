/*
 * Sets up a gallery button whose picture and ship are chosen once, in init(), from the known flag.
 * An unknown type gets no ship, and the menu opens no card for a button without one.
 */
#include "game/menus/QBEnemyButton.h"

#include "game/ui/QBUiArt.h"

QBEnemyButton* QBEnemyButton::create(QBEnemy::Type type, eng::Sprite* knownIcon,
                                     eng::Sprite* unseenIcon, bool known, Handler action) {
    return eng::makeAutoreleased<QBEnemyButton>(type, knownIcon, unseenIcon, known,
                                                std::move(action));
}

bool QBEnemyButton::init(QBEnemy::Type type, eng::Sprite* knownIcon, eng::Sprite* unseenIcon,
                         bool known, Handler action) {
    m_type = type;
    m_known = known;
    if (known) {
        // The information window reads the ship's values; unit speed keeps the catalogue's.
        m_enemy = QBEnemy::create(type, 1.0f);
    }
    if (!QBButton::init(kSize.width, kSize.height, std::move(action))) {
        return false;
    }
    // Both pictures are held here, although only the chosen one becomes a child.
    m_knownIcon = knownIcon;
    m_unseenIcon = unseenIcon;
    m_icon = known ? knownIcon : unseenIcon;
    // A missing picture is allowed: the button is then blank but init() still succeeds.
    if (m_icon) {
        QBUiArt::makeCrisp(m_icon);
        m_icon->setAnchorPoint({0.5f, 0.5f});
        m_icon->setPosition(kSize.width / 2, kSize.height / 2);
        addChild(m_icon);
    }
    return true;
}
