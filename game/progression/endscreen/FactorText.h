#pragma once

#include <string>

// Numbers of the end screen's factor texts.
namespace FactorText {

// The shortest invariant form of a factor: 1.5, 2, 3, 0.25 (no thousands separator, '.' decimals).
std::string Invariant(float factor);
// The pattern "0.##": at most two decimals, trailing zeros dropped (2, 1.5, 1.33).
std::string TwoDecimals(float value);

} // namespace FactorText
