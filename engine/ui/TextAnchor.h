#pragma once

namespace engine {

// Where content sits in a rectangle: row (upper, middle, lower) then column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int value = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

} // namespace engine
