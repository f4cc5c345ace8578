#include "game/progression/endscreen/FactorText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace FactorText {

namespace {

std::string TrimZeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

} // namespace

std::string Invariant(float factor) {
    // Nine significant digits round-trip a float; the "C" locale of snprintf gives a '.'.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(factor));
    std::string text = buffer;
    // Prefer the short form when it reads back as the same float.
    for (int digits = 1; digits <= 9; ++digits) {
        char shorter[32];
        std::snprintf(shorter, sizeof shorter, "%.*g", digits, static_cast<double>(factor));
        if (std::strtof(shorter, nullptr) == factor) {
            text = shorter;
            break;
        }
    }
    return text;
}

std::string TwoDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return TrimZeros(buffer);
}

} // namespace FactorText
