#pragma once

// The small saved records, each stored alone under its own preference key.

#include "engine/json/JsonFields.h"

// The developer switch, under "debug_data"; takes effect at the next start.
struct DebugData {
    bool DebugMode = false;

    bool operator==(const DebugData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<DebugData>("DebugData", engine::Field("DebugMode", &DebugData::DebugMode));
    }
};

// The chosen graphics quality tier, under "quality_data"; written on every tier change.
struct QualityData {
    int CurrentChosenQualityTierIndex = 0;

    bool operator==(const QualityData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<QualityData>(
            "QualityData",
            engine::Field("CurrentChosenQualityTierIndex", &QualityData::CurrentChosenQualityTierIndex));
    }
};

// The start-up benchmark's result for one application version, under "version_cache_data"
// followed by the version string.
struct VersionCacheData {
    int ChosenGraphicsTierIndex = -1; // -1 until a benchmark finished
    int benchmarksAmount = 0;

    bool operator==(const VersionCacheData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<VersionCacheData>(
            "VersionCacheData",
            engine::Field("ChosenGraphicsTierIndex", &VersionCacheData::ChosenGraphicsTierIndex),
            engine::Field("benchmarksAmount", &VersionCacheData::benchmarksAmount));
    }
};
