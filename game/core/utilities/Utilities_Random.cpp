/*
 * Draws random signs and random integers that avoid given values, and finds the nth occurrence of
 * a substring. The integer draws simply try again on an excluded value, up to a fixed limit.
 */
#include "game/core/utilities/Utilities.h"

#include <algorithm>

namespace {

constexpr int MaxRedraws = 1000;
constexpr const char* RedrawLimitMessage =
    "The number of iterations for finding non-matching random integer for list exceeded 1000";

} // namespace

float Utilities::RandomSign() {
    return engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
}

int Utilities::RandomExcept(int min, int max, int exception) {
    // Without the limit, a range made up only of excluded values would loop forever. The loop
    // makes up to 1001 draws before it throws.
    for (int draw = 0; draw <= MaxRedraws; ++draw) {
        const int value = engine::Random::Range(min, max);
        if (value != exception) return value;
    }
    throw std::runtime_error(RedrawLimitMessage);
}

int Utilities::RandomExceptList(int min, int max, std::span<const int> exceptions) {
    for (int draw = 0; draw <= MaxRedraws; ++draw) {
        const int value = engine::Random::Range(min, max);
        if (std::find(exceptions.begin(), exceptions.end(), value) == exceptions.end()) return value;
    }
    throw std::runtime_error(RedrawLimitMessage);
}

void Utilities::ThrowNullArgument(const char* name) {
    throw std::invalid_argument(engine::Str("Value cannot be null. (Parameter '", name, "')"));
}

int Utilities::IndexOfNth(std::string_view str, std::string_view value, int nth) {
    if (nth < 0)
        throw std::invalid_argument(
            "Can not find a negative index of substring in string. Must start with 0");
    std::size_t from = 0;
    for (int occurrence = 0;; ++occurrence) {
        // Reached only with an empty value, which also matches at the very end of the string and
        // pushes the next start past it.
        if (from > str.size()) return -1;
        const std::size_t hit = str.find(value, from);
        if (hit == std::string_view::npos) return -1;
        if (occurrence == nth) return static_cast<int>(hit);
        // Moves on by one character, so overlapping matches count: in "aaa", occurrence 1 of "aa"
        // is at index 1.
        from = hit + 1;
    }
}
