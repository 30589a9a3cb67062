/*
 * Rounds a float to whole hundredths and assembles the text from integers; a change compares the
 * two finished texts, so a difference lost in rounding shows as one figure.
 */
#include "game/ui/QBFigureText.h"

#include <cmath>
#include <cstdlib>

std::string QBFigureText::number(float value) {
    const long hundredths = std::lround(static_cast<double>(value) * 100.0);
    const long whole = std::labs(hundredths) / 100;
    long fraction = std::labs(hundredths) % 100;
    std::string text = std::to_string(whole);
    // The sign comes from the hundredths because the whole part of -0.5 is 0 and carries none;
    // -0.001 rounds to 0 and gets no minus.
    if (hundredths < 0) {
        text.insert(text.begin(), '-');
    }
    if (fraction == 0) {
        return text;
    }
    const bool tenths = fraction % 10 == 0;
    // 1.5 has fraction 50, cut to 5 for "1.5"; 1.05 has fraction 5, not cut, and gets its zero
    // back.
    if (tenths) {
        fraction /= 10;
    }
    const std::string digits = std::to_string(fraction);
    // 5 hundredths is ".05": the leading zero a plain number drops.
    return text + "." + (!tenths && fraction < 10 ? "0" : "") + digits;
}

std::string QBFigureText::change(float from, float to) {
    const std::string before = number(from);
    const std::string after = number(to);
    return before == after ? before : before + " -> " + after;
}
