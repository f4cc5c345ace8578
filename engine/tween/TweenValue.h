/*
 * Converts the tweenable types to and from one common form of four doubles. KindOf gives the
 * runtime tag for a type, ToTweenValue packs a value and FromTweenValue unpacks it. Both
 * conversions must keep the same component order, or a value would come back with its parts
 * swapped.
 */
#pragma once
// Internal: how a tween keeps values of any tweenable type. Values are held as four doubles
// (ints stay exact far beyond the float range); each type reads and writes through its own
// getter and setter.

#include <functional>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"

namespace engine::detail {

// A new kind needs the same place in Accessor, plus a branch in KindOf and in both conversions. A
// default-constructed Accessor holds its first alternative, float, which agrees with a record
// reset to ValueKind::Float.
enum class ValueKind { Float, Int, Vector2, Vector3, Quaternion, Color };

struct TweenValue {
    double v[4] = {0.0, 0.0, 0.0, 0.0};
};

// Both functions start empty, and calling an empty std::function throws std::bad_function_call.
template <class T> struct Access {
    std::function<T()> get;
    std::function<void(T)> set;
};

// The alternatives are in ValueKind order.
using Accessor = std::variant<Access<float>, Access<int>, Access<Vector2>, Access<Vector3>,
                              Access<Quaternion>, Access<Color>>;

template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// The final else means Color only because TweenableValue admits no other type; a type added to the
// concept alone would be tagged as Color.
template <TweenableValue T> constexpr ValueKind KindOf() {
    if constexpr (std::is_same_v<T, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<T, int>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<T, Vector2>)
        return ValueKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>)
        return ValueKind::Vector3;
    else if constexpr (std::is_same_v<T, Quaternion>)
        return ValueKind::Quaternion;
    else
        return ValueKind::Color;
}

template <TweenableValue T> TweenValue ToTweenValue(const T& value) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>)
        return {{static_cast<double>(value), 0, 0, 0}};
    else if constexpr (std::is_same_v<T, Vector2>)
        return {{value.x, value.y, 0, 0}};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {{value.x, value.y, value.z, 0}};
    else if constexpr (std::is_same_v<T, Quaternion>)
        return {{value.x, value.y, value.z, value.w}};
    else
        return {{value.r, value.g, value.b, value.a}};
}

// Ints bypass the float helper, since 16777217 passed through a float would become 16777216. The
// cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
template <TweenableValue T> T FromTweenValue(const TweenValue& value) {
    auto f = [&](int i) { return static_cast<float>(value.v[i]); };
    if constexpr (std::is_same_v<T, float>)
        return f(0);
    else if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(value.v[0]);
    else if constexpr (std::is_same_v<T, Vector2>)
        return {f(0), f(1)};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {f(0), f(1), f(2)};
    else if constexpr (std::is_same_v<T, Quaternion>)
        return {f(0), f(1), f(2), f(3)};
    else
        return {f(0), f(1), f(2), f(3)};
}

} // namespace engine::detail
