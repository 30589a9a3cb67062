#include "game/battle/QBTurretSlot.h"

#include "game/battle/QBLevel.h"

QBTurretSlot* QBTurretSlot::create() {
    return eng::makeAutoreleased<QBTurretSlot>();
}

bool QBTurretSlot::init() {
    m_state = Free;
    return Node::init();
}

void QBTurretSlot::put(QBTurret* turret) {
    m_turret = turret;
    if (turret) {
        state(Occupied);
        return;
    }
    const QBLevel* level = QBLevel::m_instance;
    state(level && level->freeSlots() < 1 ? ForSale : Free);
}
