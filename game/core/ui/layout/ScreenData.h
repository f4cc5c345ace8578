#pragma once

#include "engine/core/Math.h"

// The device screen's shape, as CanvasFit decided it, and its size in pixels.
class ScreenData {
public:
    enum class ScreenType { Mobile = 0, Tablet = 1 };

    static inline ScreenType DeviceScreenType = ScreenType::Mobile;

    static engine::Vector2 GetScreenSize();
    static float GetScreenWidth();
    static float GetScreenHeight();
};
