/*
 * Turns the JSON state dump of the running game into a plain snapshot, and answers the lookups a
 * player makes on it. fromDump is the way in: it reads controls, labels, window, dialog, level and
 * analytics events through small helpers that replace absent or null members with defaults, and
 * hands the battle part to levelFrom. What it stores is copied out, so the snapshot does not
 * depend on the dump afterwards. The remaining methods only search or summarise that snapshot.
 */
#include "game/autoplay/AutoPlayView.h"

#include <algorithm>

namespace {

using Json = StateDump::Json;

// Null counts as absent, so both give the fallback. A member of the wrong type does not: get<T>
// throws on it.
template <typename T>
T value(const Json& object, const char* key, T fallback = T{}) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return fallback;
    }
    return it->get<T>();
}

// The member `key` read in place, or null when absent: a dump is large (the level lists every
// ship and projectile) and the player reads one every few frames, so nothing is copied.
const Json& member(const Json& object, const char* key) {
    // Static because a reference to it is returned. Looking up a key in this null finds nothing
    // either, so calls can be chained through absent members.
    static const Json kNull;
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

// The elements of the array `key`; none when it is absent or null.
const Json& elements(const Json& object, const char* key) {
    static const Json kEmpty = Json::array();
    const Json& found = member(object, key);
    return found.is_array() ? found : kEmpty;
}

eng::Vec2 point(const Json& object) {
    return {value<float>(object, "x"), value<float>(object, "y")};
}

// Absent numbers become 0 and absent flags false, except where a fallback is given: a missing
// gameSpeed reads as normal speed.
AutoPlayView::Level levelFrom(const Json& l) {
    AutoPlayView::Level level;
    level.pack = value<int>(l, "pack");
    level.index = value<int>(l, "index");
    level.freeMode = value<bool>(l, "freeMode");
    level.paused = value<bool>(l, "paused");
    level.gameSpeed = value<float>(l, "gameSpeed", 1.f);
    level.speedUnit = value<float>(l, "speedUnit");
    level.gold = value<int>(l, "moneyTotal");
    level.baseHealth = value<float>(l, "baseHealth");
    level.baseMaxHealth = value<float>(l, "baseMaxHealth");
    level.wavesStarted = value<int>(l, "wavesStarted");
    level.wavesTotal = value<int>(l, "wavesTotal");
    level.enemiesTotal = value<int>(l, "enemiesTotal");
    level.enemiesInQueue = value<int>(l, "enemiesInQueue");
    level.killed = value<int>(l, "killed");
    level.freeSlots = value<int>(l, "freeSlots");
    level.slotPrice = value<int>(l, "slotPrice");
    level.secondsSurvived = value<int>(l, "secondsSurvived");
    level.meteors = value<int>(l, "meteors");
    level.mines = value<int>(l, "mines");
    level.healths = value<int>(l, "healths");
    // The braces here and in the loops below fill the structs by position, so their order must
    // follow the field order in the header.
    for (const Json& s : elements(l, "slots")) {
        level.slots.push_back({value<int>(s, "tag"), value<int>(s, "state"), point(s)});
    }
    // A turret without a slot gets -1; with 0, turretOn(0) could return it by mistake.
    for (const Json& t : elements(l, "turrets")) {
        level.turrets.push_back({value<int>(t, "type"), value<int>(t, "level"),
                                 value<int>(t, "state"), value<int>(t, "slot", -1), point(t)});
    }
    // Destroyed ships are kept along with their flag, so enemies.size() can exceed enemiesAlive().
    for (const Json& e : elements(l, "enemies")) {
        level.enemies.push_back({value<int>(e, "tag"), value<int>(e, "type"), point(e),
                                 value<float>(e, "hp"), value<float>(e, "maxHp"),
                                 value<bool>(e, "destroyed")});
    }
    return level;
}

}  // namespace

bool AutoPlayView::Turret::selectable() const {
    constexpr int kSelectableStates[] = {0, 2, 4};  // QBTurret::State idle, firing, reloading
    return std::find(std::begin(kSelectableStates), std::end(kSelectableStates), state) !=
           std::end(kSelectableStates);
}

float AutoPlayView::Level::leftmostSlotX() const {
    // `any` lets the first slot set x whatever its value: slots at 300, 120 and 210 give 120,
    // where comparing with the initial 0 would give 0. Without slots the result is 0.
    float x = 0.f;
    bool any = false;
    for (const Slot& s : slots) {
        if (!any || s.position.x < x) {
            x = s.position.x;
            any = true;
        }
    }
    return x;
}

float AutoPlayView::Level::healthFraction() const {
    // A level without a maximum gives 0, the same as a fallen base, instead of dividing by zero.
    return baseMaxHealth > 0.f ? baseHealth / baseMaxHealth : 0.f;
}

int AutoPlayView::Level::enemiesAlive() const {
    return static_cast<int>(
        std::count_if(enemies.begin(), enemies.end(), [](const Enemy& e) { return !e.destroyed; }));
}

// The pointer leads into `turrets` and holds only while that vector is unchanged.
const AutoPlayView::Turret* AutoPlayView::Level::turretOn(int slot) const {
    for (const Turret& t : turrets) {
        if (t.slot == slot) {
            return &t;
        }
    }
    return nullptr;
}

AutoPlayView AutoPlayView::fromDump(const Json& dump) {
    AutoPlayView view;
    view.frame = value<long long>(dump, "frame");
    for (const Json& c : elements(dump, "controls")) {
        // The dump gives a corner and a size; half the size is added to get the centre, so x 100
        // with w 40 becomes 120.
        const eng::Vec2 corner = point(c);
        const eng::Vec2 centre{corner.x + value<float>(c, "w") / 2.f,
                               corner.y + value<float>(c, "h") / 2.f};
        view.controls.push_back({value<std::string>(c, "kind"), value<std::string>(c, "caption"),
                                 value<int>(c, "tag", -1), centre, value<bool>(c, "enabled")});
    }
    view.labels = value<std::vector<std::string>>(dump, "labels");
    if (const Json& window = member(dump, "window"); window.is_object()) {
        view.windowClass = value<std::string>(window, "class");
        view.windowTag = value<int>(window, "tag", -1);
    }
    if (const Json& dialog = member(dump, "dialog"); dialog.is_object()) {
        view.dialog =
            Dialog{value<std::string>(dialog, "title"), value<std::string>(dialog, "message"),
                   value<std::vector<std::string>>(dialog, "buttons")};
    }
    if (const Json& level = member(dump, "level"); level.is_object()) {
        view.level = levelFrom(level);
    }
    // If either "events" or "analytics" is absent, the loop has nothing to run over.
    for (const Json& a : elements(member(dump, "events"), "analytics")) {
        view.analytics.push_back({value<std::string>(a, "name"), value<Json>(a, "params")});
    }
    return view;
}

// The caption must match exactly; the result is its index, so "No" in {"Yes", "No"} gives 1, and
// -1 means no such button.
int AutoPlayView::Dialog::button(const std::string& caption) const {
    const auto it = std::find(buttons.begin(), buttons.end(), caption);
    return it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
}

const AutoPlayView::Control* AutoPlayView::control(const std::string& caption) const {
    for (const Control& c : controls) {
        if (c.caption == caption) {
            return &c;
        }
    }
    return nullptr;
}

// Passes over disabled controls and goes on searching, so it can find an enabled one where
// control() returns an earlier disabled one with the same caption.
const AutoPlayView::Control* AutoPlayView::enabledControl(const std::string& caption) const {
    for (const Control& c : controls) {
        if (c.caption == caption && c.enabled) {
            return &c;
        }
    }
    return nullptr;
}

const std::string* AutoPlayView::labelAfter(const std::string& before) const {
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. The last label
    // is not tested, having none after it.
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i] == before) {
            return &labels[i + 1];
        }
    }
    return nullptr;
}

const std::string* AutoPlayView::labelStartingWith(const std::string& prefix) const {
    for (const std::string& label : labels) {
        // rfind from position 0 can match only at the start, so the rest of the label is not
        // searched.
        if (label.rfind(prefix, 0) == 0) {
            return &label;
        }
    }
    return nullptr;
}
