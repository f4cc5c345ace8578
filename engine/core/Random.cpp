/*
 * Expands a 32-bit seed into four state words and turns them into integers, floats and points in
 * circles and on or in spheres. Each draw ends in NextUInt, which advances the state, so an added
 * or dropped call shifts what later calls return. Random shares one generator, built on first use
 * and seeded from the clock until InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
} // namespace

RandomGenerator::RandomGenerator()
    : RandomGenerator(
          static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    Seed(seed);
}

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s)
        word = SplitMix(state);
    // An all-zero state would stay zero forever, since xors, shifts and rotations of zero give
    // zero.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    // The result is taken from s[1] before the steps below change it.
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RandomGenerator::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because a span such as INT_MIN to INT_MAX does not fit in an
    // int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the draw to [0, span) without a division: a draw of 0x80000000 with span 6 gives 3.
    std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

double RandomGenerator::NextDouble() {
    return NextUInt() / 4294967296.0;
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() / 4294967295.0);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 RandomGenerator::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::Pi);
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 becomes
    // radius 0.5.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform z gives even cover.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::Pi);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomGenerator::InsideUnitSphere() {
    // Volume grows with the cube of the radius: a draw of 0.125 becomes radius 0.5.
    return OnUnitSphere() * std::cbrt(Value());
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

} // namespace engine
