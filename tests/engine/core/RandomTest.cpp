#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t va = a.NextUInt();
        EXPECT_EQ(va, b.NextUInt());
        differs |= va != c.NextUInt();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, RangesStayInBounds) {
    RandomGenerator rng(7);
    std::map<int, int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = rng.NextInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[v];
        float f = rng.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_LE(rng.InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    for (auto [value, count] : seen)
        EXPECT_GT(count, 1500) << value;
    EXPECT_EQ(rng.NextInt(5, 5), 5);
    EXPECT_EQ(rng.NextInt(5, 1), 5);
}

TEST(Random, InitStateMakesGlobalGeneratorRepeatable) {
    Random::InitState(99);
    float a = Random::Value();
    int b = Random::Range(0, 1000);
    Random::InitState(99);
    EXPECT_EQ(a, Random::Value());
    EXPECT_EQ(b, Random::Range(0, 1000));
}
