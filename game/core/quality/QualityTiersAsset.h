#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/core/quality/QualityTier.h"

// The authored quality tiers (assets/quality/QualityTiers.json): the render pipeline assets by
// name, then the tiers in index order naming one asset per platform.
class QualityTiersAsset {
public:
    static constexpr std::string_view DefaultName = "quality/QualityTiers";

    // Loads the tiers from the resource folder. Anything malformed (a wrong type, an unknown
    // pipeline asset, indices not 0, 1, 2..., an engine quality level that does not exist, a
    // frame-rate cap below what the benchmark can measure) is an error naming the asset.
    static engine::Result<std::vector<QualityTier>> Load(std::string_view name = DefaultName);
    static engine::Result<std::vector<QualityTier>> FromJson(const engine::Json& json,
                                                             std::string_view source);

    // Lowest cap the start-up benchmark can measure: one group of 10 frames within the
    // measurement of a tier (120 frames at 60 frames per second, scaled by the cap).
    static constexpr int MinimumTargetFPS = 5;
};
