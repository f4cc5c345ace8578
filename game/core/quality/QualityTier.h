#pragma once

#include <memory>
#include <string>

namespace engine {
class RenderPipelineAsset;
}

// Quality group of a tier; the per-tier setups hold one value per group. Second is never
// produced by any tier.
enum class QualityTierGroup { First = 0, Second = 1, Third = 2, Forth = 3 };

// Which platform entry of a per-platform tier value applies. The desktop build has no entries
// of its own and takes the editor's.
enum class TierPlatform { Editor, IOS, Android, Other };
TierPlatform CurrentTierPlatform();

// One graphics quality tier: an engine quality level, a render pipeline asset per platform
// and a frame-rate cap. Authored in assets/quality/.
struct QualityTier {
    std::string TierName;
    int TierIndex = 0; // 0 the lowest quality, 2 the highest
    int TargetFPS = 60;
    int QualitySettingIndex = 0;
    std::shared_ptr<engine::RenderPipelineAsset> editorPipelineAsset;
    std::shared_ptr<engine::RenderPipelineAsset> iOSPipelineAsset;
    std::shared_ptr<engine::RenderPipelineAsset> androidPipelineAsset;

    // Index 0 gives Forth, 1 Third, 2 First; any other index is a configuration fault
    // (std::logic_error).
    ::QualityTierGroup QualityTierGroup() const;
    // The Android asset, whatever the platform.
    const std::shared_ptr<engine::RenderPipelineAsset>& RenderPipelineAsset() const {
        return androidPipelineAsset;
    }
    // The pipeline asset of the given platform; empty for Other.
    std::shared_ptr<engine::RenderPipelineAsset> PipelineAssetFor(TierPlatform platform) const;
    // "Tier name: <name>, TierIndex: <i>, QualitySettingIndex: <q>, TargetFPS: <fps> "
    std::string ToString() const;
};

// The value of a per-tier setting: tier1 for group First, tier3 for Third, tier4 for Forth.
template <class T>
const T& ValueForTier(const QualityTier& tier, const T& tier1, const T& tier3, const T& tier4) {
    switch (tier.QualityTierGroup()) {
    case QualityTierGroup::First:
        return tier1;
    case QualityTierGroup::Third:
        return tier3;
    case QualityTierGroup::Forth:
    case QualityTierGroup::Second: // never produced
        break;
    }
    return tier4;
}
