#pragma once
// What the twelve ship classes share: each is this template over its catalogue row, so the
// classes hold no logic of their own and their rows stay in one table. Class-level data that
// must be per ship class (e.g. a shared animation) belongs here as a static member.

#include "engine/base/Ref.h"
#include "engine/render/Animation.h"
#include "game/battle/QBEnemy.h"
#include "game/catalog/QBEnemyCatalog.h"

template <int TypeValue>
class QBAssaultEnemyKind : public QBEnemy {
    static_assert(TypeValue >= 0 && TypeValue < QBEnemy::kTypesCount);

public:
    static constexpr QBEnemy::Type kType = static_cast<QBEnemy::Type>(TypeValue);

    // The class's hit flash: built by the first hit on a ship of the class, then kept.
    eng::Animation* hitAnimation() override {
        if (!m_hitAnimation) {
            eng::Animation* animation = eng::Animation::create();
            fillPrototype(animation);
            animation->setDelayPerUnit(kHitFrameTime);
            m_hitAnimation = animation;
        }
        return m_hitAnimation.get();
    }

protected:
    QBAssaultEnemyKind() : QBEnemy(*QBEnemyCatalog::record(TypeValue)) {}
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    static inline eng::RefPtr<eng::Animation> m_hitAnimation;
};
