#pragma once
// The twelve enemy ship classes: QBAssaultEnemy(n+1) is this template over row n of the enemy
// catalogue. The classes hold no logic of their own and their rows stay in one table; what
// must be per ship class (the shared hit animation) is a static member of the template.

#include "engine/base/Ref.h"
#include "engine/render/Animation.h"
#include "game/battle/QBEnemy.h"
#include "game/catalog/QBEnemyCatalog.h"

template <int TypeValue>
class QBAssaultEnemyKind final : public QBEnemy {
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

using QBAssaultEnemy1 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy1>;
using QBAssaultEnemy2 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy2>;
using QBAssaultEnemy3 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy3>;
using QBAssaultEnemy4 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy4>;
using QBAssaultEnemy5 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy5>;
using QBAssaultEnemy6 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy6>;
using QBAssaultEnemy7 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy7>;
using QBAssaultEnemy8 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy8>;
using QBAssaultEnemy9 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy9>;
using QBAssaultEnemy10 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy10>;
using QBAssaultEnemy11 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy11>;
using QBAssaultEnemy12 = QBAssaultEnemyKind<QBEnemy::AssaultEnemy12>;
