/*
 * Checks EvaluateEase in three ways: exact end points for every listed curve, fixed values at
 * chosen times, and the symmetry that ties the In, Out and InOut forms of a family together. The
 * last two tests cover the optional overshoot and period arguments. Results are floats, so apart
 * from the end points they are compared with small tolerances.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using engine::Ease;
using engine::EvaluateEase;

namespace {

// Linear plus three forms of ten families, 31 in all. The list is kept by hand, so a new curve is
// tested only once it is added here, and to Families if it has all three forms.
constexpr Ease AllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// The three forms of one curve. Linear has no such forms and is left out of the table.
struct Family {
    Ease in, out, inOut;
};
constexpr Family Families[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

} // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact equality matters because some formulas miss their ends: 2^(10(t-1)) gives about
        // 0.001 at t = 0, so such a curve needs its end points set apart.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Time outside [0, 1] is clamped.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        double expected;
    };
    // Most values can be worked out by hand: InExpo at 0.5 is 2^-5 = 0.03125, and InOutBounce at
    // 0.25 is half of InBounce at 0.5. The Back values depend on the default overshoot: 0.25 *
    // (0.5 * (s + 1) - s) gives -0.0876975 only for s = 1.70158, so changing that default means
    // changing them.
    constexpr Case cases[] = {
        {Ease::Linear, 0.25f, 0.25},
        {Ease::InSine, 0.5f, 0.2928932188134524},
        {Ease::OutSine, 0.5f, 0.7071067811865476},
        {Ease::InOutSine, 0.25f, 0.1464466094067262},
        {Ease::InQuad, 0.5f, 0.25},
        {Ease::OutQuad, 0.5f, 0.75},
        {Ease::InOutQuad, 0.25f, 0.125},
        {Ease::InOutQuad, 0.75f, 0.875},
        {Ease::InCubic, 0.5f, 0.125},
        {Ease::OutCubic, 0.5f, 0.875},
        {Ease::InOutCubic, 0.25f, 0.0625},
        {Ease::InQuart, 0.5f, 0.0625},
        {Ease::OutQuart, 0.5f, 0.9375},
        {Ease::InOutQuart, 0.25f, 0.03125},
        {Ease::InQuint, 0.5f, 0.03125},
        {Ease::OutQuint, 0.5f, 0.96875},
        {Ease::InOutQuint, 0.25f, 0.015625},
        {Ease::InExpo, 0.5f, 0.03125},
        {Ease::OutExpo, 0.5f, 0.96875},
        {Ease::InOutExpo, 0.25f, 0.015625},
        {Ease::InCirc, 0.5f, 0.1339745962155614},
        {Ease::OutCirc, 0.5f, 0.8660254037844386},
        {Ease::InOutCirc, 0.25f, 0.0669872981077807},
        {Ease::InBack, 0.5f, -0.0876975},
        {Ease::OutBack, 0.5f, 1.0876975},
        {Ease::InOutBack, 0.25f, -0.09968184375},
        {Ease::InElastic, 0.5f, -0.015625},
        {Ease::OutElastic, 0.5f, 1.015625},
        {Ease::OutElastic, 0.3f, 0.875},
        {Ease::InOutElastic, 0.25f, 0.011969444423734044},
        {Ease::InBounce, 0.5f, 0.234375},
        {Ease::OutBounce, 0.5f, 0.765625},
        {Ease::OutBounce, 0.8f, 0.94},
        {Ease::InOutBounce, 0.25f, 0.1171875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-6);
    }
}

// Out is In played backwards, and InOut is In over the first half, scaled down (Back and
// Elastic tune their InOut parameters, so only the mirror applies to them).
TEST(Ease, OutMirrorsInAndInOutJoinsBothHalves) {
    for (const auto& f : Families) {
        SCOPED_TRACE(static_cast<int>(f.in));
        // Halving does not hold for these two: InOutBack at 0.25 is about -0.0997, while half of
        // InBack at 0.5 is about -0.0438.
        const bool tunedInOut = f.in == Ease::InBack || f.in == Ease::InElastic;
        // Samples run from 0.05 to 0.95, clear of both ends and of the joint at 0.5. For OutQuad
        // at 0.25 the mirror rule would read 1 - 0.75 * 0.75 = 0.4375.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            EXPECT_NEAR(EvaluateEase(f.out, t), 1.0f - EvaluateEase(f.in, 1.0f - t), 2e-6) << t;
            EXPECT_NEAR(EvaluateEase(f.inOut, t), 1.0f - EvaluateEase(f.inOut, 1.0f - t), 2e-6) << t;
            if (!tunedInOut && t < 0.5f) {
                EXPECT_NEAR(EvaluateEase(f.inOut, t), 0.5f * EvaluateEase(f.in, 2.0f * t), 2e-6) << t;
            }
        }
    }
}

TEST(Ease, BackOvershootIsAParameter) {
    // Without overshoot, InBack is a plain cubic; a larger overshoot dips further below 0.
    for (float t = 0.1f; t < 1.0f; t += 0.2f)
        EXPECT_NEAR(EvaluateEase(Ease::InBack, t, 0.0f), t * t * t, 1e-6);
    // By t * t * ((s + 1) * t - s), an overshoot of 3 gives -0.162 at 0.3, against about -0.080
    // for the default. OutBack at 0.7 is the mirror image, so there the larger overshoot ends up
    // higher above 1.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f), EvaluateEase(Ease::InBack, 0.3f));
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3.0f), EvaluateEase(Ease::OutBack, 0.7f));
    EXPECT_FLOAT_EQ(engine::DefaultEaseParameter(Ease::OutBack), engine::DefaultBackOvershoot);
}

TEST(Ease, ElasticPeriodChangesTheSwing) {
    // At 0.5 a period of 0.3 leaves the curve just above 1, and 0.5 puts it below.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.5f, 1.0f, 0.3f),
              EvaluateEase(Ease::OutElastic, 0.5f, 1.0f, 0.5f));
    // A period of 0 stands for the default and must not be used as a divisor.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 1.0f, 0.0f), EvaluateEase(Ease::OutElastic, 0.5f), 1e-7);
}
