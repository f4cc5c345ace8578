#pragma once

#include "engine/core/Math.h"

// Difficulty of a computer-steered gun.
enum class GunHardness { easy = 0, middle = 1, hard = 2 };

// Tuning of a computer-steered gun.
struct WeaponLogicSettings {
    engine::Vector2 maximumOffsetRange;
    float accuracyDuration = 0.0f;   // seconds
    float shootingSmoothness = 0.0f; // share of the remaining turn made per physics step
};
