#pragma once
// How the interface writes a catalogue figure: at most two decimals, no trailing zeros
// ("1.33", "0.5", "40"), and a change as "from -> to" (once, where the figure stays).

#include <string>

class QBFigureText {
public:
    static std::string number(float value);
    static std::string change(float from, float to);
};
