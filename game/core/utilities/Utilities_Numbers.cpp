/*
 * Turns counters into short text such as 1.23M, and holds small helpers for rotation, ranges and
 * layer masks. They keep no state between calls.
 */
#include "game/core/utilities/Utilities.h"

#include <cmath>
#include <cstdio>

namespace {

// Digits grouped in threes with commas: -1234 gives "-1,234".
std::string GroupDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    // The minus sign is copied apart, so it is not counted as a digit when commas are placed.
    const std::size_t first = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, first);
    const std::size_t count = digits.size() - first;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += ',';
        grouped += digits[first + i];
    }
    return grouped;
}

// At most two decimals, trailing zeros dropped: 1.5 gives "1.5", 2.0 gives "2".
std::string UpToTwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

} // namespace

std::string Utilities::FormatNumber(std::int64_t num) {
    // Single precision on purpose, as the counters always had it: 99,999,999 rounds to 1e8
    // before the logarithm and reads 99M.
    const float asFloat = static_cast<float>(num);
    // Counts the digits beyond the first three, which are then cut off, not rounded: 1,234,567
    // gives k = 4, d = 10,000, c = 1,230,000 and "1.23M". Zero and negative numbers end up with e
    // = 0, so they stay whole and -1234567 reads "-1,234,567".
    const float e = std::max(0.0f, static_cast<float>(std::log10(static_cast<double>(asFloat))) - 2.0f);
    const int k = std::isnan(e) ? 0 : static_cast<int>(e);
    const auto d = static_cast<std::int64_t>(static_cast<float>(std::pow(10.0, k)));
    const std::int64_t c = num / d * d;
    if (c >= 1'000'000'000) return UpToTwoDecimals(static_cast<double>(c) / 1e9) + "B";
    if (c >= 1'000'000) return UpToTwoDecimals(static_cast<double>(c) / 1e6) + "M";
    if (c >= 1000) return UpToTwoDecimals(static_cast<double>(c) / 1e3) + "K";
    return GroupDigits(c);
}

// A positive angle turns x towards y: (1, 0) by 90 degrees becomes about (0, 1).
engine::Vector2 Utilities::RotateBy(engine::Vector2 v, float a, bool bUseRadians) {
    if (!bUseRadians) a *= 0.017453292f;
    const float cosine = std::cos(a);
    const float sine = std::sin(a);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

void Utilities::RotateBy(engine::Vector2* v, float a, bool bUseRadians) {
    *v = RotateBy(*v, a, bUseRadians);
}

// Both ends count as inside, and they may come in either order.
bool Utilities::IsBetween(float value, float start, float end) {
    return value >= std::min(start, end) && value <= std::max(start, end);
}

// Not clamped: 15 from 0..10 to 0..100 gives 150. from1 and to1 must differ.
float Utilities::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

engine::Vector3 Utilities::GetPositive(engine::Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool Utilities::EqualLayer(int layer, engine::LayerMask mask) {
    // The layer number wraps at 32, so 32 tests the same bit as 0.
    return (static_cast<std::uint32_t>(mask.value) >> (layer & 31) & 1u) != 0;
}

// Returns the highest set bit, or -1 for an empty mask: binary 1010 gives 3. The bits are unsigned
// so that shifting right reaches zero even with the top bit set.
int Utilities::GetFirstLayer(engine::LayerMask mask) {
    auto bits = static_cast<std::uint32_t>(mask.value);
    int highest = -1;
    while (bits != 0) {
        bits >>= 1;
        ++highest;
    }
    return highest;
}
