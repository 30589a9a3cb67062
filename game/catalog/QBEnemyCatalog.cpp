#include "game/catalog/QBEnemyCatalog.h"

namespace {

// Hit points, reward and base damage are independent columns (type 4 pays less than it hurts).
const QBEnemyRecord kRows[QBEnemyCatalog::kTypesCount] = {
    // clang-format off
    // type  hp     speed   dmg   reward sprite                  spawn band    laser plasma rocket flame
    { 0,   5.f,  0.05f,   5.f,   5, "enemies/ship_1.png",  0.0f, 0.5f, 0.1f, 0.15f, 0.4f, {0.75f, 0.4f}},
    { 1,  10.f,  0.04f,  10.f,  10, "enemies/ship_2.png",  0.2f, 0.7f, 0.3f, 0.3f,  0.3f, {0.76f, 0.6f}},
    { 2,  20.f,  0.03f,  20.f,  20, "enemies/ship_3.png",  0.2f, 0.7f, 0.3f, 0.3f,  0.3f, {0.76f, 0.6f}},
    { 3,   7.f,  0.05f,   7.f,   7, "enemies/ship_4.png",  0.2f, 0.9f, 0.2f, 0.2f,  0.4f, {0.76f, 0.6f}},
    { 4,  40.f,  0.025f, 40.f,  30, "enemies/ship_5.png",  0.2f, 0.6f, 0.3f, 0.4f,  0.3f, {0.7f,  0.5f}},
    { 5,  15.f,  0.045f, 12.f,  15, "enemies/ship_6.png",  0.2f, 0.7f, 0.4f, 0.4f,  0.4f, {0.76f, 0.6f}},
    { 6,  90.f,  0.025f, 100.f, 50, "enemies/ship_7.png",  0.4f, 0.9f, 0.4f, 0.4f,  0.4f, {0.76f, 0.6f}},
    { 7,  10.f,  0.045f,  7.f,  10, "enemies/ship_8.png",  0.2f, 0.9f, 0.4f, 0.4f,  0.3f, {0.76f, 0.6f}},
    { 8,  14.f,  0.04f,  10.f,  20, "enemies/ship_9.png",  0.3f, 0.8f, 0.3f, 0.4f,  0.4f, {0.76f, 0.6f}},
    { 9,  30.f,  0.045f, 15.f,  25, "enemies/ship_10.png", 0.4f, 0.9f, 0.4f, 0.3f,  0.4f, {0.76f, 0.6f}},
    {10,  50.f,  0.03f,  25.f,  30, "enemies/ship_11.png", 0.4f, 0.9f, 0.4f, 0.4f,  0.3f, {0.76f, 0.6f}},
    {11, 150.f,  0.025f, 100.f, 60, "enemies/ship_12.png", 0.4f, 0.9f, 0.3f, 0.4f,  0.4f, {0.76f, 0.6f}},
    // clang-format on
};

// By type, from the lightest to the heaviest hull.
const char* const kNames[QBEnemyCatalog::kTypesCount] = {
    "Dart",    "Scout", "Raider",  "Needle", "Gunship",   "Interceptor",
    "Cruiser", "Wasp",  "Striker", "Bomber", "Destroyer", "Capital ship",
};

}  // namespace

const char* QBEnemyCatalog::name(int type) {
    return isValidType(type) ? kNames[type] : "";
}

const QBEnemyRecord* QBEnemyCatalog::record(int type) {
    return isValidType(type) ? &kRows[type] : nullptr;
}
