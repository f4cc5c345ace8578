/*
 * Turns linear progress t into eased progress with one closed formula per curve. Values of t at or
 * beyond the ends return exactly 0 or 1 before any formula runs. The in-out curves squeeze an
 * accelerating half and a decelerating half together so that they meet at 0.5. The parameter is
 * the overshoot of the back curves and the amplitude of the elastic ones, period shapes the
 * elastic ones alone, and the other curves ignore both.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float HalfPi = Mathf::Pi * 0.5f;
constexpr float TwoPi = Mathf::Pi * 2.0f;

// Four parabolas of equal steepness that meet at height 1. As n is d squared, the first reaches 1
// at t = 1 / d; each later one is centred on its interval and raised to its low point. The second
// spans 0.5 / d either side of its centre, so its edges are 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift that makes an elastic curve start at 0 for a given amplitude and period.
float ElasticShift(float& amplitude, float period) {
    // Below 1 the arcsine would have no real result. The amplitude is raised through the reference
    // so that the caller scales its wave by the same value the shift was made for.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Amplitude 2 gives asin(0.5), a twelfth of a turn, so the shift is period / 12.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    float s = ElasticShift(amplitude, period);
    float u = t - 1.0f;
    // The shift makes the sine -1 / amplitude at u = 0, so the curve arrives at 1 whatever the
    // amplitude.
    return -(amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * TwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    float s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    float s = ElasticShift(amplitude, period);
    float u = 2.0f * t - 1.0f;
    // At u = 0 this half tends to 0.5 and the other starts at -0.5 + 1 = 0.5, so the join has no
    // jump.
    if (u < 0.0f) return -0.5f * amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * TwoPi / period);
    return 0.5f * amplitude * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * TwoPi / period) + 1.0f;
}

} // namespace

float DefaultEaseParameter(Ease ease) {
    switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return DefaultBackOvershoot;
    default:
        // Serves as the elastic amplitude.
        return 1.0f;
    }
}

float EvaluateEase(Ease ease, float t, float parameter, float period) {
    // Exact endpoints for every curve, whatever the rounding of the formulas.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;

    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Mathf::Pi * t) - 1.0f);

    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);

    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
        // The factor brings the half curve to 0.5 at the middle: 4 * 0.125. The quartic and
        // quintic use 8 and 16 for the same reason.
        if (t < 0.5f) return 4.0f * t * t * t;
        float u = 1.0f - t;
        return 1.0f - 4.0f * u * u * u;
    }

    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = 1.0f - t;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8.0f * t * t * t * t;
        float u = 1.0f - t;
        return 1.0f - 8.0f * u * u * u * u;
    }

    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = 1.0f - t;
        return 1.0f - u * u * u * u * u;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16.0f * t * t * t * t * t;
        float u = 1.0f - t;
        return 1.0f - 16.0f * u * u * u * u * u;
    }

    case Ease::InExpo:
        // Near t = 0 this is about 0.001, not 0; the early return supplies the exact start.
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);

    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
        float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        float u = 2.0f * t;
        if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
        u -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }

    case Ease::InBack:
        // Dips below 0 while t < parameter / (parameter + 1). With parameter 1, t = 0.25 gives
        // 0.0625 * -0.5 = -0.03125.
        return t * t * ((parameter + 1.0f) * t - parameter);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((parameter + 1.0f) * u + parameter) + 1.0f;
    }
    case Ease::InOutBack: {
        // The halves meet at 0.5 for any s, because it cancels out at u = 1 and, after the shift
        // by 2, at u = -1.
        float s = parameter * 1.525f;
        float u = 2.0f * t;
        if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }

    case Ease::InElastic:
        // A period of zero or less selects the built-in one, which also keeps the division by
        // period valid.
        return InElastic(t, parameter, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
        return OutElastic(t, parameter, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic:
        return InOutElastic(t, parameter, period > 0.0f ? period : 0.45f);

    case Ease::InBounce:
        // The out curve turned half a turn about the centre, so the small bounces come first.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                        : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // A value matching no case falls back to linear.
    return t;
}

} // namespace engine
