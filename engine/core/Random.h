#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Small, fast, deterministic generator (xoshiro128**), the same on every platform.
class RandomGenerator {
public:
    RandomGenerator(); // seeded from the clock
    explicit RandomGenerator(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform float in [0, 1].
    float Value();
    // Uniform float in [min, max] (either order).
    float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int minInclusive, int maxExclusive) { return NextInt(minInclusive, maxExclusive); }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint32_t s[4] = {1, 2, 3, 4};
};

// The engine's global generator. Tests seed it with InitState.
class Random {
public:
    static void InitState(std::uint32_t seed) { Generator().Seed(seed); }
    static float Value() { return Generator().Value(); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().NextInt(minInclusive, maxExclusive);
    }
    static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static RandomGenerator& Generator();
};

} // namespace engine
