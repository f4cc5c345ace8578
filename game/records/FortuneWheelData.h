#pragma once

#include <string>

#include "engine/json/JsonFields.h"

// The fortune wheel's saved record, nested in the saved game. Times are local
// "yyyy-MM-dd HH:mm:ss" text, "" when never set.
struct FortuneWheelData {
    std::string lastFreeSpinDateTime;    // the last free spin
    std::string rvSpinsFinishedDateTime; // when the ad spins last ran out or were refilled for a new day
    int rvSpinsLeft = -1;                // ad spins left; -1 until the first check sets the maximum

    bool operator==(const FortuneWheelData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<FortuneWheelData>(
            "FortuneWheelData",
            engine::Field("lastFreeSpinDateTime", &FortuneWheelData::lastFreeSpinDateTime),
            engine::Field("rvSpinsFinishedDateTime", &FortuneWheelData::rvSpinsFinishedDateTime),
            engine::Field("rvSpinsLeft", &FortuneWheelData::rvSpinsLeft));
    }
};
