/*
 * Maps the running platform and a tier's index to the keys that the per-tier setups are looked up
 * by, and picks a tier's pipeline asset by platform.
 */
#include "game/core/quality/QualityTier.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipelineAsset.h"

TierPlatform CurrentTierPlatform() {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Editor:
    case engine::RuntimePlatform::LinuxPlayer:
        return TierPlatform::Editor;
    case engine::RuntimePlatform::IPhonePlayer:
        return TierPlatform::IOS;
    case engine::RuntimePlatform::Android:
        return TierPlatform::Android;
    }
    // Platforms without a case above end here, and SetupTier then skips the pipeline asset.
    return TierPlatform::Other;
}

::QualityTierGroup QualityTier::QualityTierGroup() const {
    // Groups run opposite to indexes: the best tier, index 2, is First and so gets the tier1 value
    // from ValueForTier, while index 0 gets tier4.
    switch (TierIndex) {
    case 0:
        return QualityTierGroup::Forth;
    case 1:
        return QualityTierGroup::Third;
    case 2:
        return QualityTierGroup::First;
    default:
        // The exception passes through ValueForTier, so listeners that use it fail on such a tier.
        throw std::logic_error(engine::Str("QualityTierGroup is not set up for Tier Index: ", TierIndex));
    }
}

std::shared_ptr<engine::RenderPipelineAsset> QualityTier::PipelineAssetFor(TierPlatform platform) const {
    switch (platform) {
    case TierPlatform::Editor:
        return editorPipelineAsset;
    case TierPlatform::IOS:
        return iOSPipelineAsset;
    case TierPlatform::Android:
        return androidPipelineAsset;
    case TierPlatform::Other:
        break;
    }
    return nullptr;
}

std::string QualityTier::ToString() const {
    return engine::Str("Tier name: ", TierName, ", TierIndex: ", TierIndex,
                       ", QualitySettingIndex: ", QualitySettingIndex, ", TargetFPS: ", TargetFPS, " ");
}
