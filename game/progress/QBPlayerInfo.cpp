#include "game/progress/QBPlayerInfo.h"

std::unique_ptr<QBPlayerInfo>& QBPlayerInfo::holder() {
    static std::unique_ptr<QBPlayerInfo> record;
    return record;
}

QBPlayerInfo* QBPlayerInfo::instance() {
    auto& record = holder();
    if (!record) {
        record.reset(new QBPlayerInfo());
    }
    return record.get();
}

void QBPlayerInfo::ReleaseInstance() {
    holder().reset();
}

void QBPlayerInfo::init() {}
