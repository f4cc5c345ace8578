#pragma once

#include <memory>
#include <vector>

#include "game/core/base/MonoManager.h"
#include "game/core/quality/QualityTier.h"

namespace engine {
class RenderPipelineAsset;
}

// Applies graphics quality tiers: the engine quality level, the platform's render pipeline
// asset, the frame-rate cap, and every IQualitySettingsListener in the loaded scenes. Each tier
// change is saved in the quality record (which nothing reads back; the start-up sequence
// decides the tier from the benchmark's result). Survives scene loads; a second manager
// destroys its own object.
class QualityManager : public MonoManager<QualityManager> {
public:
    std::vector<QualityTier> qualityTiers; // authored, in index order 0, 1, 2

    // Current tier
    int CurrentTierIndex() const { return currentTierIndex; }
    // The first tier whose TierIndex is the current index (GameLogicException when none is).
    const QualityTier& CurrentQualityTier() const;
    // The tier with that TierIndex, or nullptr.
    const QualityTier* FindTier(int tierIndex) const;
    bool IsLowestQualitySettings() const { return currentTierIndex == 0; }
    bool IsHighestQualitySettings() const { return currentTierIndex + 1 == TiersCount(); }
    int TiersCount() const { return static_cast<int>(qualityTiers.size()); }

    // Changing the tier
    // Makes the tier with that TierIndex current, saves the choice and applies it. An index no
    // tier bears is a GameLogicException, thrown before anything changes.
    void SetQualityTierByIndex(int index);
    void SetupTier(const QualityTier& tier);
    bool TryIncreaseQualityLevel();
    bool TryDecreaseQualityLevel();

    // Frame rate
    // Never above the current tier's cap: a higher request is logged as an error and the cap used.
    void TrySetTargetFps(int targetFPS);
    void ResetCurrentQualityTierFPS();

    // Single settings, no callers in the game
    void SetQualitySettingsByIndex(int index);
    void SetQualitySettingsRendererPipelineAsset(std::shared_ptr<engine::RenderPipelineAsset> asset);

    // Called once by the game flow when the home scene opens; nothing to do.
    void Init() {}

protected:
    void Awake() override;

private:
    int currentTierIndex = 0;
};
