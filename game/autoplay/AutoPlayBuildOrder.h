#pragma once
// The order in which a play spends its gold: upgrade the turret on a slot, or build a type on a
// slot (buying the slot first when it is for sale). The strategy follows a given order one step
// at a time, each as soon as its gold is there, skips a step that no longer applies (no turret
// on the slot, the slot taken, the type not allowed), and chooses by itself once the order has
// run out. What a play spent its gold on, in order, is again a build order: the coach varies it
// for the next play.

#include <vector>

struct AutoPlayBuildStep {
    enum class Kind { Upgrade, Build };
    Kind kind = Kind::Upgrade;
    int slot = 0;
    int type = 0;  // for Build: the turret type

    static AutoPlayBuildStep upgrade(int slot) { return {Kind::Upgrade, slot, 0}; }
    static AutoPlayBuildStep build(int slot, int type) { return {Kind::Build, slot, type}; }
    bool operator==(const AutoPlayBuildStep&) const = default;
};

using AutoPlayBuildOrder = std::vector<AutoPlayBuildStep>;
