#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "game/weapons/core/WeaponJson.h"

// Difficulty of a computer-steered gun.
enum class GunHardness { easy = 0, middle = 1, hard = 2 };

// Tuning of a computer-steered gun.
struct WeaponLogicSettings {
    engine::Vector2 maximumOffsetRange;
    float accuracyDuration = 0.0f;   // seconds
    float shootingSmoothness = 0.0f; // share of the remaining turn made per physics step

    static constexpr auto Fields() {
        using S = WeaponLogicSettings;
        return engine::JsonFields<S>(
            "WeaponLogicSettings",
            engine::Field("maximumOffsetRange", &S::maximumOffsetRange, Vector2JsonField{}),
            engine::Field("accuracyDuration", &S::accuracyDuration),
            engine::Field("shootingSmoothness", &S::shootingSmoothness));
    }
};
