#pragma once

namespace engine {

// Easing curves of the tweens: each maps the normalised time t in [0, 1] to a progress that is
// 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the Back curves when none is given.
inline constexpr float DefaultBackOvershoot = 1.70158f;

// The parameter a curve uses when none is given: the overshoot for Back, the amplitude (1) for
// Elastic, unused by the others.
float DefaultEaseParameter(Ease ease);

// Progress of the curve at t (clamped to [0, 1]). `parameter` is the overshoot of Back or the
// amplitude of Elastic (below 1 counts as 1); `period` is the period of Elastic in normalised
// time, 0 for the default (0.3, or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float parameter, float period = 0.0f);
inline float EvaluateEase(Ease ease, float t) {
    return EvaluateEase(ease, t, DefaultEaseParameter(ease));
}

} // namespace engine
