/*
 * Puts a ready quality setup into the test scene: the fixture spawns a DataManager, then a
 * QualityManager, gives the manager three known tiers and holds both through handles. Tests change
 * the tier through Quality(), watch the notifications through a listener that keeps the tier
 * indices in order of arrival, and read the persisted choice through StoredQuality(). The render
 * settings and pipeline are shared by the whole process, so the fixture resets them before and
 * after each test.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/IQualitySettingsListener.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/QualityTierListener.h"
#include "game/core/save/DataManager.h"
#include "tests/game/support/GameTest.h"

// Three tiers like the authored ones: caps 30, 60, 60, one pipeline asset per tier and
// platform named "<platform><index>".
inline std::vector<QualityTier> TestTiers(int lowCap = 30, int mediumCap = 60, int highCap = 60) {
    const char* names[] = {"Low Quality", "Medium Quality", "High Quality"};
    const int caps[] = {lowCap, mediumCap, highCap};
    std::vector<QualityTier> tiers;
    for (int i = 0; i < 3; ++i) {
        QualityTier tier;
        tier.TierName = names[i];
        tier.TierIndex = i;
        tier.TargetFPS = caps[i];
        tier.QualitySettingIndex = i;
        tier.editorPipelineAsset = engine::RenderPipelineAsset::Create("editor" + std::to_string(i));
        tier.iOSPipelineAsset = engine::RenderPipelineAsset::Create("ios" + std::to_string(i));
        tier.androidPipelineAsset = engine::RenderPipelineAsset::Create("android" + std::to_string(i));
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

// Records the tiers it is told about.
class ProbeTierListener : public engine::Component, public IQualitySettingsListener {
public:
    std::vector<int> seen;
    void OnQualityTierChanged(const QualityTier& tier) override { seen.push_back(tier.TierIndex); }
};

// A game test with the process-wide render state reset, and a DataManager and a
// QualityManager with TestTiers() in the test scene.
class QualityTest : public GameTest {
protected:
    QualityTest() {
        engine::QualitySettings::Reset();
        engine::RenderPipeline::Reset();
        data = TestScene().Spawn<DataManager>("DataManager");
        QualityManager& manager = TestScene().Spawn<QualityManager>("QualityManager");
        manager.qualityTiers = TestTiers();
        quality = manager;
    }
    // Resets again so that a tier applied here cannot reach tests outside this fixture that run
    // later in the same process.
    ~QualityTest() override {
        engine::QualitySettings::Reset();
        engine::RenderPipeline::Reset();
    }

    QualityManager& Quality() { return *quality.Get(); }
    // Returns the raw stored text so that tests can compare the exact JSON; a missing key gives a
    // marker that is not valid JSON and so cannot pass for a record.
    std::string StoredQuality() const { return prefs.GetString("quality_data").value_or("<none>"); }

    engine::Handle<DataManager> data;
    engine::Handle<QualityManager> quality;
};
