#pragma once
// The first stage of a ship's death: the blast that breaks the hull.

#include "engine/base/Ref.h"
#include "game/battle/QBExplosion.h"

class QBDeathExplosion1 : public QBExplosion {
public:
    static QBDeathExplosion1* create();
    // The kind's animation, shared by every explosion of the kind and kept for the run.
    static eng::Animation* animPrototype();

protected:
    QBDeathExplosion1() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    static eng::RefPtr<eng::Animation> m_animPrototype;
};
