/*
 * Checks the numeric side of Utilities: number text, vector rotation, ranges, layer masks, enum
 * maxima and easing curves. Most tests run a table of inputs with expected results and trace the
 * row in use. The easing tests build on one another: the first fixes the end points, the second
 * derives the Out and InOut forms from the In form, and the third looks at the joins inside the
 * bounce curve. Results of floating-point work are mostly compared with a tolerance.
 */
#include "game/core/utilities/Utilities.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

TEST(UtilitiesFormatNumber, KeepsThreeLeadingDigitsWithSuffixes) {
    struct Case {
        std::int64_t number;
        const char* text;
    };
    // Positive numbers are cut to three digits, not rounded: 1999 gives 1.99K, and 12345 gives
    // 12.3K. Trailing zeros go, so 1001 is 1K. B is the largest suffix, hence 1000B. Negative
    // numbers are written in full with comma groups. INT64_MIN has no positive counterpart in 64
    // bits, so plainly negating it to format the digits would overflow.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {100, "100"},
        {999, "999"},
        {1000, "1K"},
        {1001, "1K"},
        {1234, "1.23K"},
        {1999, "1.99K"},
        {10000, "10K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {99999999, "99M"},   // rounds to 1e8 in single precision first
        {999999999, "990M"}, // the same rounding one digit further
        {1000000000, "1B"},
        {2500000000, "2.5B"},
        {1000000000000, "1000B"},
        {-1234, "-1,234"},
        {-5000000, "-5,000,000"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Utilities::FormatNumber(c.number), c.text);
    }
    // Only the suffix is pinned here; the digits before it are left open.
    const std::string largest = Utilities::FormatNumber(INT64_MAX);
    EXPECT_EQ(largest.back(), 'B');
}

TEST(UtilitiesVectors, RotateByTurnsCounterClockwise) {
    const engine::Vector2 quarter = Utilities::RotateBy({1, 0}, 90.0f);
    // The tolerance is needed because the cosine of a quarter turn does not come out as exactly 0
    // in floating point.
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_NEAR(quarter.y, 1.0f, 1e-6f);
    // The third argument switches the angle from degrees to radians, so Pi is a half turn.
    const engine::Vector2 radians = Utilities::RotateBy({1, 0}, engine::Mathf::Pi, true);
    EXPECT_NEAR(radians.x, -1.0f, 1e-6f);
    EXPECT_NEAR(radians.y, 0.0f, 1e-6f);
    const engine::Vector2 back = Utilities::RotateBy({0, 2}, -90.0f);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);

    // In place: both components come from the old values.
    engine::Vector2 v{1, 1};
    // With sine 1 and cosine 0, x becomes 1 * 0 - 1 * 1 = -1 and y becomes 1 * 1 + 1 * 0 = 1.
    // Using the new x for y would give -1.
    Utilities::RotateBy(&v, 90.0f);
    EXPECT_NEAR(v.x, -1.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

TEST(UtilitiesNumbers, BetweenRemapAndPositive) {
    // The two limits may come in either order, and both ends belong to the range.
    EXPECT_TRUE(Utilities::IsBetween(5, 0, 10));
    EXPECT_TRUE(Utilities::IsBetween(5, 10, 0));
    EXPECT_TRUE(Utilities::IsBetween(10, 0, 10));
    EXPECT_TRUE(Utilities::IsBetween(0, 10, 0));
    EXPECT_FALSE(Utilities::IsBetween(-0.1f, 0, 10));
    EXPECT_FALSE(Utilities::IsBetween(10.1f, 10, 0));

    EXPECT_FLOAT_EQ(Utilities::Remap(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(Utilities::Remap(15, 0, 10, 0, 100), 150); // not clamped
    // A falling target range works too: 2 is 0.2 of the way from 0 to 10, and 100 + 0.2 * (0 -
    // 100) = 80.
    EXPECT_FLOAT_EQ(Utilities::Remap(2, 0, 10, 100, 0), 80);

    const engine::Vector3 positive = Utilities::GetPositive({-1, 2, -3.5f});
    EXPECT_EQ(positive, (engine::Vector3{1, 2, 3.5f}));
}

TEST(UtilitiesLayers, EqualLayerAndFirstLayer) {
    struct LayerCase {
        int layer;
        int mask;
        bool equal;
    };
    // The layer is a bit index and the mask a set of bits: layer 3 is bit value 8, which 7 lacks.
    // Layer 33 wraps to 1, whose bit value is 2. INT_MIN has only bit 31 set, so the sign bit has
    // to count as an ordinary layer.
    const LayerCase layers[] = {
        {0, 1, true},        {3, 8, true},   {3, 7, false},
        {0, 0, false},       {33, 2, true}, // layers count modulo 32
        {31, INT_MIN, true}, {31, ~0, true}, {30, INT_MIN, false},
    };
    for (const LayerCase& c : layers) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(Utilities::EqualLayer(c.layer, engine::LayerMask(c.mask)), c.equal);
    }

    struct MaskCase {
        int mask;
        int first;
    };
    // The highest set bit is expected, not the lowest: 0b1010 has bits 1 and 3 and gives 3. An
    // empty mask gives -1. The negative masks check that bit 31 is found despite the sign.
    const MaskCase masks[] = {{0, -1}, {1, 0}, {0b1010, 3}, {1 << 30, 30}, {INT_MIN, 31}, {~0, 31}};
    for (const MaskCase& c : masks) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Utilities::GetFirstLayer(engine::LayerMask(c.mask)), c.first);
    }
}

TEST(UtilitiesEnums, MaxEnumValue) {
    enum class League { Bronze = 2, Gold = 5, Silver = 1, Low = -3 };
    // The maximum is taken over the underlying values, whatever the order in which they are
    // passed.
    EXPECT_EQ(Utilities::GetMaxEnumValue(std::array{League::Bronze, League::Gold, League::Silver}), 5);
    // A search that started from 0 would return 0 here instead of -3.
    EXPECT_EQ(Utilities::GetMaxEnumValue(std::array{League::Low}), -3);
    try {
        (void)Utilities::GetMaxEnumValue(std::vector<League>{});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "At least one enum value must be provided");
    }
}

TEST(UtilitiesEasing, EndPointsOfEveryCurve) {
    using E = Utilities::EasingFunctions;
    struct Case {
        const char* name;
        float (*curve)(float);
        float atZero;
        float atOne;
    };
    // The exponential curve does not reach 0 at its start: it begins at 2^-10, about 0.00098.
    // OutExpo therefore ends that much below 1, and InOutExpo, which halves the In curve, is off
    // by half of it at both ends.
    const float expoStart = std::pow(2.0f, -10.0f);
    const Case cases[] = {
        {"Linear", E::Linear, 0, 1},
        {"InQuad", E::InQuad, 0, 1},
        {"OutQuad", E::OutQuad, 0, 1},
        {"InOutQuad", E::InOutQuad, 0, 1},
        {"InCubic", E::InCubic, 0, 1},
        {"OutCubic", E::OutCubic, 0, 1},
        {"InOutCubic", E::InOutCubic, 0, 1},
        {"InQuart", E::InQuart, 0, 1},
        {"OutQuart", E::OutQuart, 0, 1},
        {"InOutQuart", E::InOutQuart, 0, 1},
        {"InQuint", E::InQuint, 0, 1},
        {"OutQuint", E::OutQuint, 0, 1},
        {"InOutQuint", E::InOutQuint, 0, 1},
        {"InSine", E::InSine, 0, 1},
        {"OutSine", E::OutSine, 0, 1},
        {"InOutSine", E::InOutSine, 0, 1},
        {"InExpo", E::InExpo, expoStart, 1},
        {"OutExpo", E::OutExpo, 0, 1 - expoStart},
        {"InOutExpo", E::InOutExpo, expoStart / 2, 1 - expoStart / 2},
        {"InCirc", E::InCirc, 0, 1},
        {"OutCirc", E::OutCirc, 0, 1},
        {"InOutCirc", E::InOutCirc, 0, 1},
        {"InElastic", E::InElastic, 0, 1},
        {"OutElastic", E::OutElastic, 0, 1},
        {"InOutElastic", E::InOutElastic, 0, 1},
        {"InBack", E::InBack, 0, 1},
        {"OutBack", E::OutBack, 0, 1},
        {"InOutBack", E::InOutBack, 0, 1},
        {"InBounce", E::InBounce, 0, 1},
        {"OutBounce", E::OutBounce, 0, 1},
        {"InOutBounce", E::InOutBounce, 0, 1},
    };
    // One linear curve plus ten families of three makes 31; a row dropped from the table stops the
    // test here.
    ASSERT_EQ(std::size(cases), 31u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Elastic swings by 2^-10 at its far end.
        const float tolerance =
            std::string_view(c.name).find("Elastic") != std::string_view::npos ? 1e-3f : 1e-6f;
        EXPECT_NEAR(c.curve(0.0f), c.atZero, tolerance);
        EXPECT_NEAR(c.curve(1.0f), c.atOne, tolerance);
        // Both halves of an InOut curve meet at in(1) / 2 = 0.5. Other curves are compared with
        // themselves, so no midpoint is demanded of them.
        EXPECT_NEAR(c.curve(0.5f), std::string_view(c.name).starts_with("InOut") ? 0.5f : c.curve(0.5f),
                    1e-6f);
    }
    // These three values are compared exactly, beyond the tolerance used in the loop.
    EXPECT_EQ(E::InExpo(0.0f), expoStart);
    EXPECT_EQ(E::InSine(0.0f), 0.0f);
    EXPECT_EQ(E::InSine(1.0f), 1.0f);
}

// Ties the three forms of a family together, so that a change to one In curve must carry over to
// its Out and InOut partners.
TEST(UtilitiesEasing, OutAndInOutAreBuiltFromIn) {
    using E = Utilities::EasingFunctions;
    struct Family {
        const char* name;
        float (*in)(float);
        float (*out)(float);
        float (*inOut)(float);
    };
    const Family families[] = {
        {"Quad", E::InQuad, E::OutQuad, E::InOutQuad},
        {"Cubic", E::InCubic, E::OutCubic, E::InOutCubic},
        {"Quart", E::InQuart, E::OutQuart, E::InOutQuart},
        {"Quint", E::InQuint, E::OutQuint, E::InOutQuint},
        {"Sine", E::InSine, E::OutSine, E::InOutSine},
        {"Expo", E::InExpo, E::OutExpo, E::InOutExpo},
        {"Circ", E::InCirc, E::OutCirc, E::InOutCirc},
        {"Elastic", E::InElastic, E::OutElastic, E::InOutElastic},
        {"Back", E::InBack, E::OutBack, E::InOutBack},
        {"Bounce", E::InBounce, E::OutBounce, E::InOutBounce},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // The samples lie on both sides of 0.5, so both branches of the InOut rule are used.
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            EXPECT_NEAR(f.out(t), 1.0f - f.in(1.0f - t), 1e-5f) << t;
            // For Quad at 0.3 this is in(0.6) / 2 = 0.18, and at 0.7 it is 1 - in(0.6) / 2 = 0.82,
            // the mirror image.
            const float inOut = t < 0.5f ? f.in(2 * t) / 2 : 1.0f - f.in(2 * (1 - t)) / 2;
            EXPECT_NEAR(f.inOut(t), inOut, 1e-5f) << t;
        }
    }
    EXPECT_FLOAT_EQ(E::InQuad(0.5f), 0.25f);
    // The formula is t * t * (2.70158 * t - 1.70158); at 0.5 it gives about -0.088, so the curve
    // is still below its start.
    EXPECT_NEAR(E::InBack(0.5f), 0.25f * (2.70158f * 0.5f - 1.70158f), 1e-6f);
    EXPECT_LT(E::InBack(0.2f), 0.0f); // pulls back first
}

TEST(UtilitiesEasing, BounceIsContinuousAtItsBreaks) {
    using E = Utilities::EasingFunctions;
    // The breaks are 4/11, 8/11 and 10/11, where one arc of the bounce hands over to the next.
    for (float at : {0.36363637f, 0.72727275f, 0.90909090909f}) {
        SCOPED_TRACE(at);
        EXPECT_NEAR(E::OutBounce(at - 1e-4f), E::OutBounce(at + 1e-4f), 2e-3f);
    }
    // 6/11 and 9/11 lie midway between neighbouring breaks, at the low points of the second and
    // third arcs: 1 - 1/4 and 1 - 1/16.
    EXPECT_NEAR(E::OutBounce(0.54545456f), 0.75f, 1e-6f);
    EXPECT_NEAR(E::OutBounce(0.8181818f), 0.9375f, 1e-6f);
}

} // namespace
