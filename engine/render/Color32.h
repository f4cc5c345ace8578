#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One RGBA pixel with 8 bits per channel, as render targets and pictures store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Channels are clamped to [0, 1] and rounded to the nearest step.
    static Color32 FromColor(const Color& c) {
        auto channel = [](float v) {
            return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
