/*
 * Exercises QualityManager and the tiers it chooses from, using the set-up in the support header.
 * Setting a tier writes the engine's quality level, render pipeline and frame rate, saves the
 * index in the preferences and tells the listeners. The tests follow one call through those
 * effects and then check the cases where nothing may change: unknown indices and steps past either
 * end. Engine settings and platform are global, so tests that loop over cases put them into a
 * known state for each row.
 */
#include <gtest/gtest.h>

#include "tests/game/core/quality/QualityTestSupport.h"

namespace {

using QualityManagerTest = QualityTest;

} // namespace

TEST_F(QualityManagerTest, SettingATierAppliesItsLevelPipelineAndCapAndSavesTheChoiceEachTime) {
    ProbeTierListener& listener = TestScene().Spawn<ProbeTierListener>("Listener");
    listener.Owner().SetActive(false); // listeners are found inactive ones included

    Quality().SetQualityTierByIndex(2);
    EXPECT_EQ(Quality().CurrentTierIndex(), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::QualitySettings::LastApplyExpensiveChanges(), engine::ApplyExpensiveChanges::Yes);
    // The name joins the platform's prefix with the tier index, here the editor's asset for tier
    // 2.
    EXPECT_EQ(engine::QualitySettings::GetRenderPipeline()->Name(), "editor2");
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    // Only the index is stored; the other values come from the tier itself.
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":2})");
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Info,
                                    "Set up Quality Tier. Chosen Quality Tier:\nTier name: "
                                    "High Quality, TierIndex: 2, QualitySettingIndex: 2, "
                                    "TargetFPS: 60 "));

    Quality().SetQualityTierByIndex(0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":0})");
    // One call per change and in the order of the changes, although the listener's object is
    // inactive.
    EXPECT_EQ(listener.seen, (std::vector<int>{2, 0}));
}

TEST_F(QualityManagerTest, PipelineAssetFollowsThePlatformAndTheDesktopTakesTheEditorOne) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* asset;
    };
    const Case cases[] = {{engine::RuntimePlatform::Editor, "editor1"},
                          {engine::RuntimePlatform::LinuxPlayer, "editor1"},
                          {engine::RuntimePlatform::IPhonePlayer, "ios1"},
                          {engine::RuntimePlatform::Android, "android1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::RuntimePlatformName(c.platform));
        // Set before the tier, because the pipeline asset is picked for the platform while the
        // tier is applied.
        engine::Application::SetPlatform(c.platform);
        // Clears the pipeline left by the row before. The first two rows expect the same name, so
        // a tier that applied nothing would otherwise pass.
        engine::QualitySettings::Reset();
        Quality().SetQualityTierByIndex(1);
        ASSERT_NE(engine::QualitySettings::GetRenderPipeline(), nullptr);
        EXPECT_EQ(engine::QualitySettings::GetRenderPipeline()->Name(), c.asset);
    }
    // The tier looks up its asset for the current platform, which is still Android from the last
    // row.
    EXPECT_EQ(Quality().CurrentQualityTier().RenderPipelineAsset()->Name(), "android1");
}

TEST_F(QualityManagerTest, AnIndexNoTierBearsFailsBeforeAnythingChanges) {
    Quality().SetQualityTierByIndex(1);
    // Spawned after the valid change, so its list stays empty unless one of the failing calls
    // notifies.
    ProbeTierListener& listener = TestScene().Spawn<ProbeTierListener>("Listener");
    // The tiers are 0 to 2; these two calls try the nearest index on either side.
    EXPECT_THROW(Quality().SetQualityTierByIndex(3), GameLogicException);
    EXPECT_THROW(Quality().SetQualityTierByIndex(-1), GameLogicException);
    EXPECT_EQ(Quality().CurrentTierIndex(), 1);
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":1})");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(listener.seen.empty());
}

TEST_F(QualityManagerTest, StepsUpAndDownStopAtTheEndsWithoutSaving) {
    Quality().SetQualityTierByIndex(2);
    EXPECT_TRUE(Quality().IsHighestQualitySettings());
    // With the stored value deleted, any save shows up as the key coming back.
    EXPECT_TRUE(prefs.DeleteKey("quality_data").Ok());
    EXPECT_FALSE(Quality().TryIncreaseQualityLevel());
    EXPECT_FALSE(prefs.HasKey("quality_data"));

    EXPECT_TRUE(Quality().TryDecreaseQualityLevel());
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":1})");
    EXPECT_TRUE(Quality().TryDecreaseQualityLevel());
    EXPECT_TRUE(Quality().IsLowestQualitySettings());
    EXPECT_TRUE(prefs.DeleteKey("quality_data").Ok());
    // Already at tier 0: the call returns false, and the checks below show that it neither saved
    // nor moved.
    EXPECT_FALSE(Quality().TryDecreaseQualityLevel());
    EXPECT_FALSE(prefs.HasKey("quality_data"));
    EXPECT_EQ(Quality().CurrentTierIndex(), 0);
    EXPECT_TRUE(Quality().TryIncreaseQualityLevel());
    EXPECT_EQ(Quality().CurrentTierIndex(), 1);
}

TEST_F(QualityManagerTest, TargetFrameRateNeverExceedsTheTierCap) {
    struct Case {
        int tier;
        int requested;
        int expected;
        bool error;
    };
    // Tier 0 is capped at 30 and tier 2 at 60. A request for 60 on tier 0 gives 30 with an error,
    // a request equal to the cap passes, and 61 on tier 2 falls back to 60.
    const Case cases[] = {{0, 60, 30, true}, {0, 30, 30, false}, {1, 30, 30, false}, {2, 61, 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << ", request " << c.requested);
        Quality().SetQualityTierByIndex(c.tier);
        // Drops what the previous row and the tier change logged, so the count covers the one
        // request.
        logCapture.Clear();
        Quality().TrySetTargetFps(c.requested);
        EXPECT_EQ(engine::Application::TargetFrameRate(), c.expected);
        EXPECT_EQ(logCapture.Count(engine::LogLevel::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(logCapture.Contains(
                engine::LogLevel::Error,
                engine::Str("NotAllowedQualityOperation: Current quality tier allows FPS less or equal to ",
                            c.expected, ". You try to set ", c.requested,
                            ". Max possible value will be set.")));
        }
        // Puts the rate back to the tier's own value, whatever was requested before.
        Quality().ResetCurrentQualityTierFPS();
        EXPECT_EQ(engine::Application::TargetFrameRate(), Quality().CurrentQualityTier().TargetFPS);
    }
}

TEST_F(QualityManagerTest, ASecondManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    QualityManager& second = TestScene().Spawn<QualityManager>("SecondQualityManager");
    // The extra manager removes itself while it is being spawned, before a frame has passed.
    EXPECT_TRUE(second.IsDestroyed());
    sceneManager.RegisterScene("Other", [](engine::Scene&) {});
    // A single load replaces the open scenes, so an ordinary object would be gone after the Step.
    sceneManager.LoadScene("Other", engine::LoadSceneMode::Single);
    Step(1);
    EXPECT_EQ(QualityManager::Instance(), quality.Get());
    // Needed beside the line above, which would also hold if both sides were null.
    ASSERT_NE(quality.Get(), nullptr);
}

TEST(QualityTier, GroupsTextAndInvalidIndices) {
    struct Case {
        int index;
        QualityTierGroup group;
    };
    // Tiers are built by hand here; the group follows from the index alone and needs no manager.
    for (const Case& c : {Case{0, QualityTierGroup::Forth}, Case{1, QualityTierGroup::Third},
                          Case{2, QualityTierGroup::First}}) {
        QualityTier tier;
        tier.TierIndex = c.index;
        EXPECT_EQ(tier.QualityTierGroup(), c.group);
    }
    QualityTier odd;
    odd.TierName = "Ultra";
    odd.TierIndex = 3;
    odd.TargetFPS = 120;
    odd.QualitySettingIndex = 5;
    // Written as try and catch rather than EXPECT_THROW because the message is checked too.
    try {
        (void)odd.QualityTierGroup();
        // Reached only when the call above returns, that is, when an unmapped index was accepted.
        ADD_FAILURE() << "no error for tier index 3";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QualityTierGroup is not set up for Tier Index: 3");
    }
    // The text can be built for an index without a group as well. The space at its end belongs to
    // the format.
    EXPECT_EQ(odd.ToString(), "Tier name: Ultra, TierIndex: 3, QualitySettingIndex: 5, TargetFPS: 120 ");
}
