/*
 * Drives the home camera through view changes, a shake and the base sway in simulated time, and
 * checks positions, angles and finish callbacks at chosen moments. Seconds turns time into frames
 * at 60 per second, so the checks depend on frame counts and not on the clock. The rig starts away
 * from both target views, which makes a missing move visible.
 */
#include "game/home/shell/HomeCamera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "tests/game/home/shell/ShellFixture.h"

using namespace shell_test;

namespace {

class HomeCameraTest : public ShellTest {
protected:
    HomeCameraTest() {
        homeCamera->defaultPos = {0.0f, 12.0f, -30.0f};
        homeCamera->basePreviewPos = {0.0f, 20.0f, -45.0f};
        rig().SetLocalPosition({40.0f, 5.0f, -10.0f});
    }
    ~HomeCameraTest() override {
        engine::QualitySettings::Reset();
        engine::RenderPipeline::Reset();
    }

    engine::Transform& rig() const { return homeCamera->GetTransform(); }
    // Brings the angle into -180 to 180, so an Euler angle of 350 reads as -10.
    float Yaw() const { return std::remainder(rig().LocalEulerAngles().y, 360.0f); }
    // Rounds instead of cutting off, so that 0.55 s gives 33 frames even if the product is not
    // exact in float.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }
};

} // namespace

TEST_F(HomeCameraTest, TheRigIsOnForTheHomeScreenAndOffForBattles) {
    homeCamera->EnableGameplayCamera();
    EXPECT_FALSE(homeCamera->IsHomeCameraEnabled());
    EXPECT_EQ(HomeCamera::Instance(), homeCamera); // still found while off
    homeCamera->EnableHomeCamera();
    EXPECT_TRUE(homeCamera->IsHomeCameraEnabled());
    homeCamera->DisableHomeCamera();
    EXPECT_FALSE(homeCamera->IsHomeCameraEnabled());
}

TEST_F(HomeCameraTest, TheDefaultViewTakesAtLeastOneSecondAndAForcedOneOnlySetsX) {
    int calls = 0;
    homeCamera->TransitionToDefaultView([&] { ++calls; }, 0.3f, false);
    // The call asks for 0.3 s. After 0.5 s nothing has been called back, after 1.05 s in all it
    // has, which fits a duration raised to 1 s.
    Seconds(0.5f);
    EXPECT_EQ(calls, 0);
    Seconds(0.55f);
    EXPECT_EQ(calls, 1);
    ExpectNear(rig().LocalPosition(), homeCamera->defaultPos);

    rig().SetLocalPosition({40.0f, 5.0f, -10.0f});
    homeCamera->TransitionToDefaultView([&] { ++calls; }, 2.0f, false);
    Seconds(1.5f);
    EXPECT_EQ(calls, 1);
    // A forced view stops the move, jumps x alone and never calls back.
    homeCamera->TransitionToDefaultView([&] { ++calls; }, 2.0f, true);
    const engine::Vector3 forced = rig().LocalPosition();
    EXPECT_FLOAT_EQ(forced.x, homeCamera->defaultPos.x);
    // Longer than the whole 2 s move, so a move that was still running would shift the rig or
    // raise the count.
    Seconds(3.0f);
    ExpectNear(rig().LocalPosition(), forced);
    EXPECT_EQ(calls, 1);
}

TEST_F(HomeCameraTest, TheBasePreviewMoveReplacesARunningMove) {
    int defaultCalls = 0;
    int previewCalls = 0;
    homeCamera->TransitionToDefaultView([&] { ++defaultCalls; }, 1.0f, false);
    Seconds(0.2f);
    // The x of 75 comes from the call, y and z from basePreviewPos, giving (75, 20, -45).
    homeCamera->TransitionToBasePreview(0.5f, engine::Ease::InOutSine, 75.0f, [&] { ++previewCalls; });
    homeCamera->TransitionToBaseView(0.5f, engine::Ease::Linear); // does nothing
    Seconds(0.6f);
    EXPECT_EQ(previewCalls, 1);
    ExpectNear(rig().Position(), {75.0f, 20.0f, -45.0f});
    // 1.8 s after its start the replaced 1 s move would long be over, so its callback has been
    // dropped and not just delayed.
    Seconds(1.0f);
    EXPECT_EQ(defaultCalls, 0);
}

TEST_F(HomeCameraTest, AScreenShakeMovesTheUICameraAndSettlesBack) {
    const engine::Vector3 start = uiCamera->GetTransform().Position();
    homeCamera->ScreenShake(0.5f, 3.0f, 10, 90.0f, engine::Ease::Linear);
    Seconds(0.1f);
    EXPECT_GT(engine::Vector3::Distance(uiCamera->GetTransform().Position(), start), 0.01f);
    Seconds(0.5f);
    ExpectNear(uiCamera->GetTransform().Position(), start);
}

TEST_F(HomeCameraTest, TheBaseSwayLoopsUntilKilled) {
    homeCamera->DOCameraHomeBaseAnimation();
    EXPECT_TRUE(homeCamera->IsHomeBaseAnimationRunning());
    // Yaw at 15, 30, 45 and 60 s: one loop takes 45 s, from 0 to 10, to -10 and back to 0.
    const float expected[] = {10.0f, -10.0f, 0.0f, 10.0f};
    for (float yaw : expected) {
        SCOPED_TRACE(yaw);
        Seconds(15.0f);
        EXPECT_NEAR(Yaw(), yaw, 0.05f);
    }
    Seconds(7.5f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f); // half way from +10 to -10

    // Starting it again restarts from no rotation instead of stacking a second sway.
    homeCamera->DOCameraHomeBaseAnimation();
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f);
    // After these 15 s an unbroken sway would be half way from -10 to 0, so +10 shows that it
    // began anew.
    Seconds(15.0f);
    EXPECT_NEAR(Yaw(), 10.0f, 0.05f);

    homeCamera->DOKillCameraHomeBaseAnimation();
    EXPECT_FALSE(homeCamera->IsHomeBaseAnimationRunning());
    Seconds(5.0f);
    EXPECT_NEAR(Yaw(), 10.0f, 0.05f);
}

TEST_F(HomeCameraTest, TheLowestTierHasNoSway) {
    engine::QualitySettings::Reset();
    engine::RenderPipeline::Reset();
    TestScene().Spawn<DataManager>("DataManager");
    QualityManager& quality = TestScene().Spawn<QualityManager>("QualityManager");
    for (int i = 0; i < 3; ++i) {
        QualityTier tier;
        tier.TierIndex = i;
        tier.QualitySettingIndex = i;
        quality.qualityTiers.push_back(tier);
    }
    struct Case {
        int tier;
        bool sways;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.tier);
        quality.SetQualityTierByIndex(c.tier);
        // Without this, the sway started for tier 1 would still be running at tier 2 and its check
        // would prove nothing.
        homeCamera->DOKillCameraHomeBaseAnimation();
        homeCamera->DOCameraHomeBaseAnimation();
        EXPECT_EQ(homeCamera->IsHomeBaseAnimationRunning(), c.sways);
    }
}
