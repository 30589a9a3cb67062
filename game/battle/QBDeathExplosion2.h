#pragma once
// The second stage of a ship's death: the wreck burning out.

#include "engine/base/Ref.h"
#include "game/battle/QBExplosion.h"

class QBDeathExplosion2 : public QBExplosion {
public:
    static QBDeathExplosion2* create();
    // The kind's animation, shared by every explosion of the kind and kept for the run.
    static eng::Animation* animPrototype();

protected:
    QBDeathExplosion2() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    static eng::RefPtr<eng::Animation> m_animPrototype;
};
