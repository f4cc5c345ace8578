#pragma once

#include <string>

#include "engine/json/JsonFields.h"

// One booster that the pre-level offer can show.
struct LevelBoosterConfig {
    enum class BoosterType {
        tracingBullet = 0,
        explosiveBullet = 1,
        shockWave = 2,
        bombRain = 3,
        lightning = 4
    };

    BoosterType boosterType = BoosterType::shockWave;
    std::string title; // shown under a stopped reel
    std::string icon;  // sprite of the reel item

    static constexpr auto Fields() {
        using C = LevelBoosterConfig;
        return engine::JsonFields<C>("LevelBoosterConfig", engine::Field("boosterType", &C::boosterType),
                                     engine::Field("title", &C::title), engine::Field("icon", &C::icon));
    }
};
