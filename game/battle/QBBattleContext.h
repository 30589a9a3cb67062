#pragma once
// What the parts of a battle reach of it: the clock they schedule by and pause with, the field
// they live on (shots, smoke, removals) and the level, the face whose rules hear that a ship
// dies or a cannon fires. The level hands it to everything it puts on the field (ships, shots,
// turrets, which pass it on to their batteries, cannons and smoke) and it lives as long as the
// level; a part made outside a battle (a ship in the bestiary) has none and reports nothing.
//
// It is the one way into the running level from inside the battle: a part never searches the
// scene for its level, nor asks which level is the current one (while a restart builds the
// next level, the old one still plays out its frame).

class QBBattleClock;
class QBLevel;
class QBLevelField;

struct QBBattleContext {
    QBBattleClock& clock;
    QBLevelField& field;
    QBLevel& level;
};
