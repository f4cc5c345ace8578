/*
 * Checks that the quality level in use decides which render pipeline is current, and that renderer
 * passes and asset values behave at their limits. The level table and the current pipeline are
 * process-wide static state, so the fixture tests rely on RenderTest to reset them and then
 * install three named levels, each with its own asset. A test switches level and reads the outcome
 * back through QualitySettings and RenderPipeline::Current. The last test works on a local asset
 * and needs none of that state.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class QualitySettingsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Replaces the defaults that RenderTest's constructor restored. A row gives name,
        // pipeline, shadow distance, vsync count and anti-aliasing, and the final 0 makes Tier Low
        // current. Installing levels does not count as a level change, which the LevelChangeCount
        // checks depend on.
        QualitySettings::SetLevels({{"Tier Low", low, 20.0f, 0, 0},
                                    {"Tier Mid", mid, 40.0f, 1, 2},
                                    {"Tier High", high, 80.0f, 1, 4}},
                                   0);
    }

    // These members are initialised after the RenderTest constructor and before SetUp, so the
    // assets exist when the levels are built. Tests compare the pointers with
    // RenderPipeline::Current() to tell by identity whose asset is in use.
    std::shared_ptr<RenderPipelineAsset> low = RenderPipelineAsset::Create("Low Pipeline");
    std::shared_ptr<RenderPipelineAsset> mid = RenderPipelineAsset::Create("Mid Pipeline");
    std::shared_ptr<RenderPipelineAsset> high = RenderPipelineAsset::Create("High Pipeline");
};

} // namespace

TEST(QualitySettingsDefaults, ThreeLevelsWithTheHighestCurrent) {
    // A plain TEST has no fixture to restore the defaults, so it does that itself.
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::GetRenderPipeline(), nullptr);
}

TEST_F(QualitySettingsTest, SwitchingLevelsSwitchesTheirSettingsAndPipeline) {
    EXPECT_EQ(QualitySettings::LevelCount(), 3);
    EXPECT_EQ(QualitySettings::FindLevel("Tier Mid"), 1);
    EXPECT_EQ(QualitySettings::FindLevel("Ultra"), std::nullopt);
    EXPECT_EQ(RenderPipeline::Current(), low);

    EXPECT_TRUE(QualitySettings::SetQualityLevel(2, ApplyExpensiveChanges::Yes));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::CurrentLevel().name, "Tier High");
    EXPECT_EQ(RenderPipeline::Current(), high);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 80.0f);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 4);
    EXPECT_EQ(QualitySettings::LastApplyExpensiveChanges(), ApplyExpensiveChanges::Yes);

    EXPECT_TRUE(QualitySettings::SetQualityLevelByName("Tier Mid", ApplyExpensiveChanges::No));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::VSyncCount(), 1);
    EXPECT_EQ(QualitySettings::LastApplyExpensiveChanges(), ApplyExpensiveChanges::No);
    // One switch by index and one by name make two; the failed FindLevel lookup adds nothing.
    EXPECT_EQ(QualitySettings::LevelChangeCount(), 2);

    // Settings changed on one level stay with that level.
    QualitySettings::SetShadowDistance(15.0f);
    auto custom = RenderPipelineAsset::Create("Custom");
    QualitySettings::SetRenderPipeline(custom);
    // Leaving level 1 and coming back shows where the edits were stored: level 0 still reads 20
    // and its own pipeline, while level 1 returns with 15 and the custom one.
    QualitySettings::SetQualityLevel(0);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 20.0f);
    EXPECT_EQ(RenderPipeline::Current(), low);
    QualitySettings::SetQualityLevel(1);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 15.0f);
    EXPECT_EQ(RenderPipeline::Current(), custom);

    // A level without its own asset uses the default pipeline.
    auto fallback = RenderPipelineAsset::Create("Default");
    RenderPipeline::SetDefault(fallback);
    // Level 1 is still current here, so this clears the custom asset set above and lets the
    // default show through.
    QualitySettings::SetRenderPipeline(nullptr);
    EXPECT_EQ(RenderPipeline::Current(), fallback);
}

TEST_F(QualitySettingsTest, UnknownLevelsAreRefusedAndChangeNothing) {
    QualitySettings::SetQualityLevel(1);
    LogCapture log;
    // With three levels the valid indices are 0 to 2, so these are one below, the first past the
    // end and one far out.
    const int badIndices[] = {-1, 3, 100};
    for (int index : badIndices) {
        SCOPED_TRACE(index);
        // Passing No matters: the last accepted call used the default argument, so a refused call
        // that still stored its argument would show up in the LastApplyExpensiveChanges check
        // below.
        EXPECT_FALSE(QualitySettings::SetQualityLevel(index, ApplyExpensiveChanges::No));
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    }
    EXPECT_FALSE(QualitySettings::SetQualityLevelByName("Tier Ultra"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::LevelChangeCount(), 1);
    EXPECT_EQ(QualitySettings::LastApplyExpensiveChanges(), ApplyExpensiveChanges::Yes);
    // Three refused indices and one refused name give one warning each.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no quality level 3"));

    // An empty list has no level to make current, and a single level allows only index 0. Both
    // throw before the old table is touched, so the count stays 3.
    EXPECT_THROW(QualitySettings::SetLevels({}, 0), std::logic_error);
    EXPECT_THROW(QualitySettings::SetLevels({{"Only"}}, 1), std::logic_error);
    EXPECT_EQ(QualitySettings::LevelCount(), 3);
    // Reading a level by a bad index throws, whereas switching to one only warns and returns
    // false.
    EXPECT_THROW((void)QualitySettings::Level(3), std::logic_error);
}

TEST_F(QualitySettingsTest, RendererPassesAreSwitchedByNameOnThePipelineInUse) {
    high->AddPass({"KawaseBlur", false});
    high->AddPass({"Outline", true});
    high->AddPass({"KawaseBlur", false});
    QualitySettings::SetQualityLevel(2);

    // The result is 2 because two passes share the name. Outline was enabled from the start, so
    // after this call all three passes are on.
    EXPECT_EQ(RenderPipeline::SetPassesEnabled("KawaseBlur", true), 2);
    for (const RendererPass& pass : high->Passes())
        EXPECT_TRUE(pass.enabled) << pass.name;
    EXPECT_EQ(RenderPipeline::IsPassEnabled("KawaseBlur"), true);

    EXPECT_EQ(RenderPipeline::SetPassesEnabled("KawaseBlur", false), 2);
    EXPECT_EQ(RenderPipeline::IsPassEnabled("KawaseBlur"), false);
    EXPECT_EQ(high->IsPassEnabled("Outline"), true);

    // A pipeline without the pass, or no pipeline at all, is left alone.
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(RenderPipeline::SetPassesEnabled("KawaseBlur", true), 0);
    // An empty optional means there is no such pass, which callers can tell apart from a pass that
    // exists but is disabled.
    EXPECT_EQ(RenderPipeline::IsPassEnabled("KawaseBlur"), std::nullopt);
    // No default pipeline has been set since the reset, so clearing level 0's asset leaves nothing
    // to fall back on.
    QualitySettings::SetRenderPipeline(nullptr);
    EXPECT_EQ(RenderPipeline::Current(), nullptr);
    EXPECT_EQ(RenderPipeline::SetPassesEnabled("KawaseBlur", true), 0);
    // The two calls that asked for true found no matching pass in use, so the asset of the
    // inactive level keeps its false.
    EXPECT_EQ(high->IsPassEnabled("KawaseBlur"), false);
}

TEST(RenderPipelineAsset, QualityValuesAreKeptInRange) {
    RenderPipelineAsset asset("Android");
    struct MsaaCase {
        int requested;
        int kept;
    };
    // Requests round down to 1, 2, 4 or 8 samples: 3 keeps 2, 7 keeps 4, anything below 1 keeps 1
    // and 16 stops at 8.
    const MsaaCase msaa[] = {{-2, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {16, 8}};
    for (const MsaaCase& c : msaa) {
        SCOPED_TRACE(c.requested);
        asset.SetMsaaSampleCount(c.requested);
        EXPECT_EQ(asset.MsaaSampleCount(), c.kept);
    }
    // Render scale is clamped to 0.1 through 2, so a request for 0 still leaves a positive scale.
    // Shadow distance has a floor of 0, and 120 passes unchanged.
    asset.SetRenderScale(5.0f);
    EXPECT_FLOAT_EQ(asset.RenderScale(), 2.0f);
    asset.SetRenderScale(0.0f);
    EXPECT_FLOAT_EQ(asset.RenderScale(), 0.1f);
    asset.SetShadowDistance(-10.0f);
    EXPECT_FLOAT_EQ(asset.ShadowDistance(), 0.0f);
    asset.SetShadowDistance(120.0f);
    EXPECT_FLOAT_EQ(asset.ShadowDistance(), 120.0f);
}
