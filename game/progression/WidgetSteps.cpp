/*
 * Reads whole numbers back from labels and computes the values a count-up shows.
 */
#include "game/progression/WidgetSteps.h"

#include <charconv>
#include <cmath>

#include "engine/core/Math.h"

namespace WidgetSteps {

int WholeNumberOf(std::string_view shown) {
    while (!shown.empty() && shown.front() == ' ')
        shown.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    (void)end;
    // "40/100" gives 40, since parsing stops at the slash; no digits or an overflow gives 0.
    return error == std::errc() ? value : 0;
}

int CountValue(float start, float end, float t) {
    const float value = start + (end - start) * engine::Mathf::Clamp01(t);
    // From 0 to 10 at t = 0.59, 5.9 becomes 5.
    return static_cast<int>(std::trunc(value));
}

} // namespace WidgetSteps
