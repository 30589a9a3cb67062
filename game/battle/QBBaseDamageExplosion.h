#pragma once
// The big explosion of a ship hitting the base, of meteor and mine hits and of rockets blowing
// themselves up.

#include "engine/base/Ref.h"
#include "game/battle/QBExplosion.h"

class QBBaseDamageExplosion : public QBExplosion {
public:
    static QBBaseDamageExplosion* create();
    // The kind's animation, shared by every explosion of the kind and kept for the run.
    static eng::Animation* animPrototype();

protected:
    QBBaseDamageExplosion() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    static eng::RefPtr<eng::Animation> m_animPrototype;
};
