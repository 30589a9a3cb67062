#include "game/autoplay/AutoPlayPositioning.h"

#include <algorithm>

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

using Level = AutoPlayView::Level;
using namespace autoplay;

// The building's sensor is 128 texture points wide and centred on x = 0; the first mount stands
// 139 texture points from the left edge: the base is reached at 64 / 139 of the first mount's x.
constexpr float kBaseReachShare = 64.f / 139.f;
// Game seconds a moved turret fires nothing: 0.9 s sinking, 0.9 s rising.
constexpr float kMoveSeconds = 1.8f;
// A move must add at least this much damage, reckoned as the strategy reckons a turret's rate, to
// the ships it is for.
constexpr float kLeastGain = 1.f;
// Seconds of fire at such ships left where a turret stands, below which it is free to move.
constexpr float kStillBusySeconds = 0.05f;

bool unoccupied(const AutoPlayView::Slot& s) {
    return s.state == SlotFree || s.state == SlotForSale;
}

// The ships moves are made for: those whose hit alone would bring the base down. The others
// are left to the turrets where they stand; moving for them spent the empty slots ahead and
// bunched the turrets, which let more of them through.
bool fatal(const Level& level, const QBEnemyRecord& ship) {
    return ship.baseDamage >= level.baseHealth;
}

// Seconds of fire the fatal ships on the field would still take from a turret of `halfWidth`
// standing at `centre`, once it is ready after `delay` seconds.
float fireSeconds(const Level& level, float centre, float halfWidth, float delay) {
    const float baseX = AutoPlayPositioning::baseReachX(level);
    float total = 0.f;
    for (const AutoPlayView::Enemy& e : level.enemies) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(e.type);
        if (e.destroyed || !ship || !fatal(level, *ship)) {
            continue;
        }
        // Game seconds throughout: the move's sinking and rising run faster at x2 as well.
        const float speed = ship->speed * level.speedUnit;
        if (speed <= 0.f) {
            continue;
        }
        const float from = e.position.x - speed * delay;
        total += AutoPlayPositioning::pathInStrip(from, baseX, centre, halfWidth) / speed;
    }
    return total;
}

}  // namespace

float AutoPlayPositioning::baseReachX(const Level& level) {
    return level.leftmostSlotX() * kBaseReachShare;
}

float AutoPlayPositioning::halfStrip(const Level& level, const AutoPlayView::Turret& t) {
    return QBTurretsDB::instance()->getTurretInfo(t.type, t.level).range * level.speedUnit / 2.f;
}

float AutoPlayPositioning::pathInStrip(float x, float baseX, float centre, float halfWidth) {
    const float low = std::max(baseX, centre - halfWidth);
    const float high = std::min(x, centre + halfWidth);
    return std::max(0.f, high - low);
}

std::optional<AutoPlayPositioning::Move> AutoPlayPositioning::duringWave(const Level& level,
                                                                         const DamageRate& rate) {
    std::optional<Move> best;
    float bestGain = 0.f;
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot < 0 || !t.selectable()) {
            continue;
        }
        const float half = AutoPlayPositioning::halfStrip(level, t);
        const float stay = fireSeconds(level, t.position.x, half, 0.f);
        // A turret that still has work where it stands moves later, once it has done it: an
        // early move would spend the empty slot ahead for less.
        if (stay > kStillBusySeconds) {
            continue;
        }
        const float tRate = rate(t.type, t.level);
        for (const AutoPlayView::Slot& s : level.slots) {
            if (s.position.x >= t.position.x) {
                continue;
            }
            float gain = 0.f;
            if (unoccupied(s)) {
                gain = tRate * (fireSeconds(level, s.position.x, half, kMoveSeconds) - stay);
            } else if (const AutoPlayView::Turret* other = level.turretOn(s.tag);
                       other && other->selectable()) {
                // The two change places: this one fires ahead of the ships, the other behind.
                const float otherHalf = AutoPlayPositioning::halfStrip(level, *other);
                const float otherRate = rate(other->type, other->level);
                gain = tRate * (fireSeconds(level, s.position.x, half, kMoveSeconds) - stay) -
                       otherRate * (fireSeconds(level, s.position.x, otherHalf, 0.f) -
                                    fireSeconds(level, t.position.x, otherHalf, kMoveSeconds));
            }
            if (gain > bestGain) {
                bestGain = gain;
                best = Move{t.slot, s.tag};
            }
        }
    }
    if (bestGain < kLeastGain) {
        return std::nullopt;
    }
    return best;
}

std::optional<AutoPlayPositioning::Move> AutoPlayPositioning::beforeWave(const Level& level) {
    // The turret furthest right that has an empty slot right of it goes to the rightmost one.
    const AutoPlayView::Turret* mover = nullptr;
    const AutoPlayView::Slot* target = nullptr;
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot < 0 || !t.selectable() || (mover && mover->position.x > t.position.x)) {
            continue;
        }
        const AutoPlayView::Slot* right = nullptr;
        for (const AutoPlayView::Slot& s : level.slots) {
            if (unoccupied(s) && s.position.x > t.position.x &&
                (!right || s.position.x > right->position.x)) {
                right = &s;
            }
        }
        if (right) {
            mover = &t;
            target = right;
        }
    }
    if (!mover) {
        return std::nullopt;
    }
    return Move{mover->slot, target->tag};
}
