#pragma once
// The small flash of a hit a ship survives (shown at a third of its size, with sparks).

#include "engine/base/Ref.h"
#include "game/battle/QBExplosion.h"

class QBSmallExplosion : public QBExplosion {
public:
    static QBSmallExplosion* create();
    // The kind's animation, shared by every explosion of the kind and kept for the run.
    static eng::Animation* animPrototype();

protected:
    QBSmallExplosion() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    static eng::RefPtr<eng::Animation> m_animPrototype;
};
