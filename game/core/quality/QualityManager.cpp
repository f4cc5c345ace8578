/*
 * Turns a tier index into engine settings and listener calls. SetQualityTierByIndex is the main
 * path: it looks the tier up, makes it current, saves the index and hands the tier to SetupTier;
 * the step up and step down methods go through it too. The frame-rate methods work within the
 * current tier's cap and save nothing.
 */
#include "game/core/quality/QualityManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/IQualitySettingsListener.h"
#include "game/core/save/DataManager.h"
#include "game/records/SmallRecords.h"

void QualityManager::Awake() {
    const auto managers =
        engine::SceneManager::Current().FindObjectsOfType<QualityManager>(engine::IncludeInactive::Yes);
    if (managers.size() > 1) {
        Owner().Destroy();
        return;
    }
    Owner().DontDestroyOnLoad();
}

// Current tier

const QualityTier* QualityManager::FindTier(int tierIndex) const {
    for (const QualityTier& tier : qualityTiers)
        if (tier.TierIndex == tierIndex) return &tier;
    return nullptr;
}

const QualityTier& QualityManager::CurrentQualityTier() const {
    const QualityTier* tier = FindTier(currentTierIndex);
    if (tier == nullptr)
        throw GameLogicException(engine::Str("No quality tier has TierIndex ", currentTierIndex));
    return *tier;
}

// Changing the tier

void QualityManager::SetQualityTierByIndex(int index) {
    // The lookup comes before the assignment, so an unknown index leaves the current tier as it
    // was.
    const QualityTier* tier = FindTier(index);
    if (tier == nullptr) throw GameLogicException(engine::Str("No quality tier has TierIndex ", index));
    currentTierIndex = index;
    DataManager* data = DataManager::Instance();
    if (data == nullptr)
        throw GameLogicException("The quality tier cannot be saved: no DataManager is loaded");
    data->QualityData().CurrentChosenQualityTierIndex = index;
    data->SaveQualityData();
    SetupTier(*tier);
}

// Applies a tier without making it current or saving it. Called directly, it leaves
// CurrentTierIndex and the cap used by TrySetTargetFps on the old tier.
void QualityManager::SetupTier(const QualityTier& tier) {
    engine::QualitySettings::SetQualityLevel(tier.QualitySettingIndex, engine::ApplyExpensiveChanges::Yes);
    // On platform Other the tier has no asset, so the pipeline is left alone instead of being set
    // to null.
    if (const TierPlatform platform = CurrentTierPlatform(); platform != TierPlatform::Other)
        engine::QualitySettings::SetRenderPipeline(tier.PipelineAssetFor(platform));
    engine::Application::SetTargetFrameRate(tier.TargetFPS);
    // A listener may change the scene it is found in; the tier is copied so it outlives that.
    const QualityTier applied = tier;
    // Listeners run after the engine settings are in place, and they see the new tier's values
    // there.
    for (IQualitySettingsListener* listener :
         engine::SceneManager::Current().FindObjectsOfType<IQualitySettingsListener>(
             engine::IncludeInactive::Yes))
        listener->OnQualityTierChanged(applied);
    engine::Log::Info("Set up Quality Tier. Chosen Quality Tier:\n" + applied.ToString());
}

bool QualityManager::TryIncreaseQualityLevel() {
    // With three tiers, index 2 is the highest because 2 + 1 equals the count. Stepping by one
    // relies on the tiers' indexes running from 0 without gaps.
    if (IsHighestQualitySettings()) return false;
    SetQualityTierByIndex(currentTierIndex + 1);
    return true;
}

bool QualityManager::TryDecreaseQualityLevel() {
    if (IsLowestQualitySettings()) return false;
    SetQualityTierByIndex(currentTierIndex - 1);
    return true;
}

// Frame rate

void QualityManager::TrySetTargetFps(int targetFPS) {
    const int cap = CurrentQualityTier().TargetFPS;
    // With a cap of 60, a request for 90 logs the error and sets 60, while 30 is set as asked.
    if (targetFPS > cap) {
        engine::Log::Error(
            engine::Str("NotAllowedQualityOperation: Current quality tier allows FPS less or equal to ", cap,
                        ". You try to set ", targetFPS, ". Max possible value will be set."));
        targetFPS = cap;
    }
    engine::Application::SetTargetFrameRate(targetFPS);
}

void QualityManager::ResetCurrentQualityTierFPS() {
    engine::Application::SetTargetFrameRate(CurrentQualityTier().TargetFPS);
}

// Single settings

void QualityManager::SetQualitySettingsByIndex(int index) {
    // Changes the engine level alone: the current tier, the saved record and the listeners are not
    // touched.
    engine::QualitySettings::SetQualityLevel(index, engine::ApplyExpensiveChanges::Yes);
}

void QualityManager::SetQualitySettingsRendererPipelineAsset(
    std::shared_ptr<engine::RenderPipelineAsset> asset) {
    engine::QualitySettings::SetRenderPipeline(std::move(asset));
}
