/*
 * Evaluates easing curves that map progress t from 0 to 1 onto an eased value. Most families
 * define only the curve that starts slowly and derive the other two by mirroring it; elastic and
 * bounce start from the ending curve, and sine writes out all three. The functions keep no state
 * and do not clamp t.
 */
#include "game/core/utilities/Utilities.h"

#include <cmath>
#include <numbers>

namespace {

using Curve = float (*)(float);

// Plays the curve backwards and upside down: OutQuad(0.25) is 1 - 0.75 * 0.75 = 0.4375.
float OutOf(Curve in, float t) {
    return 1.0f - in(1.0f - t);
}

// Two half-size copies meet at 0.5, the second one mirrored: InOutQuad(0.75) is 1 - 0.25 * 0.5 =
// 0.875.
float InOutOf(Curve in, float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f * (1.0f - t)) * 0.5f;
}

constexpr double Pi = std::numbers::pi;

} // namespace

using Easing = Utilities::EasingFunctions;

float Easing::Linear(float t) {
    return t;
}

float Easing::InQuad(float t) {
    return t * t;
}
float Easing::OutQuad(float t) {
    return OutOf(InQuad, t);
}
float Easing::InOutQuad(float t) {
    return InOutOf(InQuad, t);
}

float Easing::InCubic(float t) {
    return t * t * t;
}
float Easing::OutCubic(float t) {
    return OutOf(InCubic, t);
}
float Easing::InOutCubic(float t) {
    return InOutOf(InCubic, t);
}

float Easing::InQuart(float t) {
    return t * t * t * t;
}
float Easing::OutQuart(float t) {
    return OutOf(InQuart, t);
}
float Easing::InOutQuart(float t) {
    return InOutOf(InQuart, t);
}

float Easing::InQuint(float t) {
    return t * t * t * t * t;
}
float Easing::OutQuint(float t) {
    return OutOf(InQuint, t);
}
float Easing::InOutQuint(float t) {
    return InOutOf(InQuint, t);
}

float Easing::InSine(float t) {
    return static_cast<float>(1.0 - std::cos(t * Pi / 2.0));
}
float Easing::OutSine(float t) {
    return static_cast<float>(std::sin(t * Pi / 2.0));
}
float Easing::InOutSine(float t) {
    return static_cast<float>((1.0 - std::cos(t * Pi)) / 2.0);
}

// Does not start at exactly 0: t = 0 gives 2^-10, about 0.001.
float Easing::InExpo(float t) {
    return static_cast<float>(std::pow(2.0, 10.0 * (t - 1.0)));
}
float Easing::OutExpo(float t) {
    return OutOf(InExpo, t);
}
float Easing::InOutExpo(float t) {
    return InOutOf(InExpo, t);
}

// Beyond t = 1 the square root gets a negative number and the result is NaN.
float Easing::InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float Easing::OutCirc(float t) {
    return OutOf(InCirc, t);
}
float Easing::InOutCirc(float t) {
    return InOutOf(InCirc, t);
}

// The shift of 0.075 is a quarter of the 0.3 period, so the sine is -1 at t = 0 and the curve
// starts at 0. It overshoots 1 before settling.
float Easing::OutElastic(float t) {
    return static_cast<float>(std::pow(2.0, -10.0 * t) * std::sin((t - 0.075) * (2.0 * Pi) / 0.3) + 1.0);
}
float Easing::InElastic(float t) {
    return 1.0f - OutElastic(1.0f - t);
}
float Easing::InOutElastic(float t) {
    return InOutOf(InElastic, t);
}

// Dips below zero first: t = 0.5 gives about -0.088.
float Easing::InBack(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}
float Easing::OutBack(float t) {
    return OutOf(InBack, t);
}
float Easing::InOutBack(float t) {
    return InOutOf(InBack, t);
}

// Four parabolas that meet at the value 1, each later one shallower than the last.
float Easing::OutBounce(float t) {
    if (t < 0.36363637f) return 7.5625f * t * t;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 0.90909090909f) {
        t -= 0.8181818f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return 7.5625f * t * t + 0.984375f;
}
float Easing::InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float Easing::InOutBounce(float t) {
    return InOutOf(InBounce, t);
}
