#include "battle/QBTurret.h"

#include <algorithm>

#include "battle/QBEnemy.h"
#include "catalog/QBTurretsDB.h"

QBTurret* QBTurret::create(int type, int level) {
    return eng::makeAutoreleased<QBTurret>(type, level);
}

QBTurret::~QBTurret() = default;

bool QBTurret::init(int type, int level) {
    if (!QBTurretsDB::isValid(type, level) || !eng::Layer::init()) {
        return false;
    }
    m_type = type;
    m_level = level;
    m_state = Appearing;
    return true;
}

float QBTurret::range() const {
    return QBTurretsDB::instance()->getTurretInfo(m_type, m_level).range;
}

void QBTurret::setTarget(QBEnemy* enemy) {
    m_target = enemy;
}

void QBTurret::addPotentialTarget(QBEnemy* enemy) {
    if (!enemy || enemy->isDestroyed()) {
        return;
    }
    if (std::find(m_potential.begin(), m_potential.end(), enemy) == m_potential.end()) {
        m_potential.emplace_back(enemy);
    }
}

void QBTurret::removePotentialTarget(QBEnemy* enemy) {
    std::erase_if(m_potential, [enemy](const eng::RefPtr<QBEnemy>& e) { return e == enemy; });
}

void QBTurret::selectPotentialTarget() {
    QBEnemy* best = nullptr;
    for (const eng::RefPtr<QBEnemy>& e : m_potential) {
        if (!best || e->position().x < best->position().x) {
            best = e.get();
        }
    }
    setTarget(best);
}

void QBTurret::show() {
    m_state = Idle;
}

void QBTurret::moveTo(QBTurretSlot* slot) {
    m_slot = slot;
    setTarget(nullptr);
}
