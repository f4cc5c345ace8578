// The battle HUD and radar, on the battle scene as the game builds it.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/BattleChestCollectPanel.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/hud/PointerIcon.h"
#include "game/battle/hud/RadarController.h"
#include "game/battle/hud/StrategyRewardCollectSlider.h"
#include "game/battle/hud/WorldMarkers.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/core/ui/layout/SliderOfSubSliders.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

// View and Radar go through the singletons without a check, so a test loads a battle before using
// them and asks again after each new load.
class BattleHud : public BattleTest {
protected:
    BattleGameView& View() { return *BattleGameView::Instance(); }
    RadarController& Radar() { return *RadarController::Instance(); }
    // The steps are 1/60 s long. Adding 0.5 rounds to the nearest step, so 0.55 s gives 33 steps
    // even if the product falls a hair below 33.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static float Y(const engine::Handle<engine::RectTransform>& rect) { return rect->AnchoredPosition().y; }
};

} // namespace

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEndKeysOutsideThem) {
    const engine::Color red = engine::Color::Red();
    const engine::Color green = engine::Color::Green();
    // Halfway between the keys, (0.4 - 0.2) / 0.4 = 0.5, both colours count half; before 0.2 and
    // after 0.6 the nearest key's colour holds.
    const ColorGradient gradient{{{0.2f, red}, {0.6f, green}}};
    EXPECT_EQ(gradient.Evaluate(0.0f), red);
    EXPECT_EQ(gradient.Evaluate(0.2f), red);
    const engine::Color between = gradient.Evaluate(0.4f);
    EXPECT_NEAR(between.r, 0.5f, 1e-5f);
    EXPECT_NEAR(between.g, 0.5f, 1e-5f);
    EXPECT_EQ(gradient.Evaluate(1.0f), green);
    EXPECT_EQ(ColorGradient{}.Evaluate(0.5f), engine::Color::White());
}

TEST_F(BattleHud, TheRadarFindsWhereTheRayTowardATargetLeavesTheViewAndShowsOnlyThoseBeyondIt) {
    engine::SceneObject& eye = TestScene().CreateObject("Eye");
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    // The eye stays at the origin looking along +z. At 90 degrees and a square aspect the view
    // reaches as far to the side as it is deep, which gives the 10 at depth 10 used in the table.
    camera.SetFieldOfView(90.0f);
    camera.SetAspect(1.0f);
    const engine::FrustumPlanes planes = engine::GeometryUtility::CalculateFrustumPlanes(camera);
    const engine::Vector3 reference{0.0f, 0.0f, RadarController::ReferenceDistance};
    struct Case {
        const char* name;
        engine::Vector3 target;
        bool outside;
        // Measured from the reference point: up to the view's edge for a target outside, up to the
        // target itself for one in view, as 50 - 10 = 40 for the first row.
        float distance;
        // Degrees counterclockwise from straight up, so the right edge is -90 and the left 90.
        float rotation;
    };
    // The view's edges pass 10 to each side of the reference point.
    const Case cases[] = {
        {"ahead, in view", {0, 0, 50}, false, 40.0f, 0.0f},
        {"far right", {100, 0, 10}, true, 10.0f, -90.0f},
        {"far left", {-100, 0, 10}, true, 10.0f, 90.0f},
        {"far below", {0, -100, 10}, true, 10.0f, 180.0f},
        {"far above", {0, 100, 10}, true, 10.0f, 0.0f},
        {"just inside", {9.9f, 0, 10}, false, 9.9f, -90.0f},
        {"just outside", {10.1f, 0, 10}, true, 10.0f, -90.0f},
        {"at the reference", reference, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is passed at full length, not as a direction of length 1: the length decides
        // between 9.9, still in view, and 10.1, beyond the edge.
        const RadarController::EdgePoint edge =
            RadarController::FindEdgePoint(reference, c.target - reference, planes);
        EXPECT_EQ(edge.outside, c.outside);
        EXPECT_NEAR(edge.distance, c.distance, 1e-3f);
        // For a target in view no angle is compared, and at the reference point itself the offset
        // is zero and has none.
        if (c.outside) {
            EXPECT_FLOAT_EQ(edge.rotation, c.rotation);
        }
    }
}

TEST_F(BattleHud, ARadarIconGrowsAtTheEdgeForATargetOutOfViewShrinksAwayInViewAndIsReusedAfterRemoval) {
    LoadBattle();
    Step(1);
    const engine::Transform& eye = BattleCameraController::Instance()->cam->GetTransform();
    engine::SceneObject& target = TestScene().CreateObject("Target");
    target.GetTransform().SetPosition(eye.Position() + eye.Forward() * 10.0f + eye.Right() * 5000.0f);
    // The battle may have put its own units on the radar already, so counts are taken relative to
    // this one.
    const std::size_t before = Radar().EnemyCount();
    Radar().AddEnemyToList(target.GetTransform());
    Radar().AddEnemyToList(target.GetTransform()); // one icon per target
    EXPECT_EQ(Radar().EnemyCount(), before + 1);
    PointerIcon* icon = Radar().IconOf(target.GetTransform());
    ASSERT_NE(icon, nullptr);
    Step(1);
    EXPECT_TRUE(icon->isShown);
    EXPECT_NEAR(icon->GetTransform().LocalEulerAngles().z, 270.0f, 0.5f); // -90: the right edge
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&icon->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_GT(rect->AnchoredPosition().x, 0.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(icon->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_TRUE(icon->images.front()->Enabled());

    target.GetTransform().SetPosition(eye.Position() + eye.Forward() * 100.0f);
    Step(1);
    // The flag changes at once, while the image stays enabled until the shrinking is over.
    EXPECT_FALSE(icon->isShown);
    StepSeconds(0.3f);
    EXPECT_EQ(icon->GetTransform().LocalScale(), engine::Vector3::Zero());
    EXPECT_FALSE(icon->images.front()->Enabled());

    Radar().RemoveEnemyFromList(target.GetTransform());
    EXPECT_EQ(Radar().EnemyCount(), before);
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    engine::SceneObject& next = TestScene().CreateObject("Next");
    Radar().AddRocketToList(next.GetTransform());
    Radar().AddEnemyToList(next.GetTransform());
    EXPECT_EQ(Radar().IconOf(next.GetTransform())->Owner().ActiveSelf(), true);
    // The target is in both lists; leaving the rocket list must not take away its enemy entry or
    // that entry's icon.
    Radar().RemoveRocketFromList(next.GetTransform());
    EXPECT_EQ(Radar().IconOf(next.GetTransform()), icon); // the spare icon, not a new one
    // A target destroyed without being removed leaves the radar with its icon.
    next.Destroy();
    // The radar was told nothing, so it gets a step in which to notice that the target is gone.
    Step(1);
    EXPECT_EQ(Radar().EnemyCount(), before);
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    Radar().AddRocketToList(target.GetTransform());
    Radar().ClearLists();
    EXPECT_EQ(Radar().EnemyCount(), 0u);
    EXPECT_EQ(Radar().RocketCount(), 0u);
}

TEST_F(BattleHud, APointerIconNeitherRestartsWhenShownAgainNorActsWhenHiddenAgain) {
    PointerIcon& icon = TestScene().Spawn<PointerIcon>("Icon");
    engine::Image& image = icon.Owner().AddComponent<engine::Image>();
    icon.images.emplace_back(&image);
    icon.ResetIcon();
    icon.Hide(); // hidden already
    EXPECT_FALSE(icon.IsAnimating());
    icon.Show();
    EXPECT_TRUE(image.Enabled());
    Step(6); // 0.1 s
    const float grown = icon.GetTransform().LocalScale().x;
    // The growth is even over a quarter second: 0.1 / 0.25 = 0.4.
    EXPECT_NEAR(grown, 0.4f, 1e-4f);
    icon.Show();
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, grown);
    // 6 + 9 steps make 15, exactly 0.25 s from the first Show. Had the second Show restarted the
    // growth, the icon would still be below 1 here.
    Step(9); // a quarter second in all
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(icon.IsAnimating());
    icon.Hide();
    // 13 steps are about 0.22 s, just short of the end of the shrink, so the image must still be
    // drawn.
    Step(13);
    EXPECT_TRUE(image.Enabled());
    Step(3); // a quarter second, give or take a frame
    EXPECT_FALSE(image.Enabled());
}

TEST_F(BattleHud, TheViewShowsTheHomeButtonExceptInTheOnboardingBattle) {
    for (const bool onboarding : {true, false}) {
        SCOPED_TRACE(onboarding ? "onboarding" : "a later mission");
        // Set before loading, because the button has to be right as soon as the battle is built.
        flow.onboarding = onboarding;
        LoadBattle();
        EXPECT_EQ(View().backButton->ActiveSelf(), !onboarding);
        // Unloading is not immediate; the two steps let it finish before the next round loads the
        // scene again.
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}

TEST_F(BattleHud, TheDefenceViewHidesTheBoosterSlotsAndABoosterShowsOnlyItsOwn) {
    LoadBattle();
    BattleGameView& view = View();
    struct Booster {
        int type;
        // A pointer to member names the slot without needing a view, so the table can be compared
        // with the slots by identity.
        engine::Handle<engine::SceneObject> BattleGameView::*slot; // nullptr: none
    };
    const Booster boosters[] = {{0, nullptr},
                                {1, nullptr},
                                {2, &BattleGameView::shockwaveBoosterContainer},
                                {3, &BattleGameView::bombRainBoosterContainer},
                                {4, &BattleGameView::lightningBoosterContainer}};
    for (const Booster& b : boosters) {
        SCOPED_TRACE(b.type);
        // Puts all slots away again; otherwise the one opened in the previous round would still be
        // showing.
        view.ShowDefenceView();
        view.ApplyBooster(b.type);
        // For types 0 and 1 no slot equals nullptr, so all three are expected hidden.
        for (auto slot :
             {&BattleGameView::shockwaveBoosterContainer, &BattleGameView::bombRainBoosterContainer,
              &BattleGameView::lightningBoosterContainer})
            EXPECT_EQ((view.*slot)->ActiveSelf(), slot == b.slot);
    }
}

TEST_F(BattleHud, TheHealthBarTakesTheValueAndItsGradientColour) {
    LoadBattle();
    BattleGameView& view = View();
    const ColorGradient& colours = view.healthColors;
    // With fewer than two keys the gradient would give one colour for all values and the
    // comparison below would prove little.
    ASSERT_GE(colours.keys.size(), 2u);
    for (const float value : {1.0f, 0.3f, 0.0f}) {
        SCOPED_TRACE(value);
        view.UpdateHealthSlider(value);
        EXPECT_FLOAT_EQ(view.healthSlider->Value(), value);
        EXPECT_EQ(view.healthSliderFill->GetColor(), colours.Evaluate(value));
        EXPECT_FLOAT_EQ(view.aircraftHealthBar->Value(), 1.0f); // the attack aircraft's bar is another
    }
    // Rules out a gradient of equal ends, with which a bar of fixed colour would pass the checks
    // above.
    EXPECT_NE(colours.Evaluate(0.0f), colours.Evaluate(1.0f));
}

TEST_F(BattleHud, BannersSlideInStayTwoSecondsAndSlideBack) {
    LoadBattle();
    BattleGameView& view = View();
    // Before any banner they wait above the canvas.
    EXPECT_GT(Y(view.bossWaveMessage), 0.0f);
    view.ShowNewWaveMessage(2, 5);
    view.ShowUnlockSkinMessage("skin_desert");
    EXPECT_EQ(view.newWaveMessageText->DisplayedText(), "NEW WAVE\n2 of 5");
    EXPECT_EQ(view.unlockSkinIcon->Sprite(), "skin_desert");
    // Showing a banner puts it at 0 before the first step, wherever it waited, and the slide runs
    // from there.
    EXPECT_NEAR(Y(view.newWaveMessage), 0.0f, 0.01f);
    // Checked 1, 3 and 4 s after the call: arrived, still in place, back at 0.
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(view.newWaveMessage), BattleGameView::WaveBannerShownY, 0.01f);
    EXPECT_NEAR(Y(view.unlockSkinMessage), BattleGameView::SkinBannerShownY, 0.01f);
    StepSeconds(2.0f);
    EXPECT_NEAR(Y(view.newWaveMessage), BattleGameView::WaveBannerShownY, 0.01f);
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(view.newWaveMessage), 0.0f, 0.01f);
    EXPECT_FALSE(engine::Tweens::IsTweening(view.newWaveMessage.Get()));
    // The boss banner, shown again halfway, starts over from the top.
    view.ShowBossWaveMessage();
    StepSeconds(0.5f);
    view.ShowBossWaveMessage();
    EXPECT_NEAR(Y(view.bossWaveMessage), 0.0f, 0.01f);
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(view.bossWaveMessage), BattleGameView::WaveBannerShownY, 0.01f);
}

TEST_F(BattleHud, TheMainBossMessageFadesInAfterASecondAndOutFourSecondsLater) {
    LoadBattle();
    engine::CanvasGroup& message = *View().killMainBossMessage.Get();
    EXPECT_FALSE(message.Owner().ActiveSelf());
    View().ShowKillMainBossMessage();
    EXPECT_TRUE(message.Owner().ActiveSelf());
    // Active but transparent: the object is switched on at once and the fade works through alpha
    // alone.
    EXPECT_FLOAT_EQ(message.Alpha(), 0.0f);
    // The timeline is 1 s of waiting, a fade-in done by 1.5 s, full alpha still at 5.5 s, and the
    // object switched off by 6.1 s.
    StepSeconds(1.0f);
    EXPECT_NEAR(message.Alpha(), 0.0f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_NEAR(message.Alpha(), 1.0f, 1e-4f);
    StepSeconds(4.0f);
    EXPECT_NEAR(message.Alpha(), 1.0f, 1e-4f);
    StepSeconds(0.6f);
    EXPECT_FALSE(message.Owner().ActiveSelf());
}

TEST_F(BattleHud, TheRocketWarningAndTheTimerPopInAndOutUnlessForcedAway) {
    LoadBattle();
    BattleGameView& view = View();
    EXPECT_FALSE(view.IsRocketWarningShown());
    view.ShowRockedApproachingMessage();
    EXPECT_TRUE(view.IsRocketWarningShown());
    // Shown is true from the first moment, though at scale 0 nothing can be seen until a step has
    // run.
    EXPECT_EQ(view.rocketApproachingWarning->LocalScale(), engine::Vector3::Zero());
    StepSeconds(0.4f);
    EXPECT_EQ(view.rocketApproachingWarning->LocalScale(), engine::Vector3::One());
    // False lets the warning shrink away, and it counts as shown until that ends, between 0.3 and
    // 0.5 s later.
    view.HideRockedApproachingMessage(false);
    StepSeconds(0.3f);
    EXPECT_TRUE(view.IsRocketWarningShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(view.IsRocketWarningShown());
    view.ShowRockedApproachingMessage();
    // True skips the animation: the warning is gone without a step, even with the pop-in just
    // begun.
    view.HideRockedApproachingMessage(true);
    EXPECT_FALSE(view.IsRocketWarningShown());

    view.ToggleTimer(true);
    EXPECT_TRUE(view.IsTimerShown());
    view.SetTimerText("1:05");
    view.SetTimerColor(engine::Color::Red());
    EXPECT_EQ(view.timerText->DisplayedText(), "1:05");
    EXPECT_EQ(view.timerText->GetColor(), engine::Color::Red());
    // The same text again leaves the label as it is (its per-character state too).
    view.timerText->SetCharacterScale(0, 2.0f);
    view.SetTimerText("1:05");
    EXPECT_FLOAT_EQ(view.timerText->CharacterState(0).scale, 2.0f);
    view.ToggleTimer(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(view.IsTimerShown());
}

TEST_F(BattleHud, TheCrosshairFlashesRedAndGrowsThenComesBack) {
    LoadBattle();
    BattleGameView& view = View();
    engine::Image& cross = *view.crossHair.Get();
    EXPECT_EQ(cross.GetColor(), view.defaultCrosshairColor);
    view.HitCrosshairAnimation();
    // The colour jumps at once, while the scale needs 0.1 s to its peak and is back, with the
    // colour, by 0.25 s.
    EXPECT_EQ(cross.GetColor(), view.hitCrosshairColor);
    StepSeconds(0.1f);
    EXPECT_NEAR(cross.GetTransform().LocalScale().x, BattleGameView::CrosshairHitScale, 1e-4f);
    StepSeconds(0.15f);
    EXPECT_EQ(cross.GetColor(), view.defaultCrosshairColor);
    EXPECT_NEAR(cross.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(BattleHud, FinishTextsShowTheirContainers) {
    LoadBattle();
    BattleGameView& view = View();
    view.ShowFinishText(false);
    EXPECT_TRUE(view.finishFailureTextContainer->ActiveSelf());
    EXPECT_FALSE(view.finishSuccessTextContainer->ActiveSelf());
    view.ShowCustomFinishText("TIME IS UP!", engine::Color::Yellow());
    EXPECT_TRUE(view.customFinishMessageContainer->ActiveSelf());
    EXPECT_EQ(view.customFinishMessage->DisplayedText(), "TIME IS UP!");
    EXPECT_EQ(view.customFinishMessage->GetColor(), engine::Color::Yellow());
    // A new battle's view starts without them.
    view.Show(0.0f);
    EXPECT_FALSE(view.customFinishMessageContainer->ActiveSelf());
}

TEST_F(BattleHud, TheChestPanelSlidesInForTwoAndAHalfSecondsThenHides) {
    LoadBattle();
    BattleChestCollectPanel& panel = *BattleChestCollectPanel::Instance();
    engine::RectTransform& rect = *panel._rectTransform.Get();
    EXPECT_FALSE(panel.IsShown());
    View().ShowChestMessage();
    EXPECT_TRUE(panel.IsShown());
    StepSeconds(0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().x, BattleChestCollectPanel::ShownX, 0.01f);
    StepSeconds(1.5f);
    EXPECT_NEAR(rect.AnchoredPosition().x, BattleChestCollectPanel::ShownX, 0.01f);
    // 0.5 + 1.5 + 0.55 s add up to 2.55, the panel's two and a half seconds and three steps to
    // spare.
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0.0f);
    EXPECT_FALSE(panel.IsShown());
    // Initialising mid-slide puts it back at rest, hidden.
    View().ShowChestMessage();
    StepSeconds(0.25f);
    View().InitializeChestPanel();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0.0f);
}

TEST_F(BattleHud, TheDestroyedBasesBarFillsOnlyWhileItsContainerIsShown) {
    LoadBattle();
    BattleGameView& view = View();
    view.ShowAttackView();
    view.InitializeDestroyedFrontiersProgressSlider(4);
    auto& bar = *view.destroyedFrontiersProgressSlider.Get();
    EXPECT_EQ(bar.NumberOfSubSliders(), 4);
    // With the container still hidden the value is not taken over, not even after two seconds; the
    // same call works once the container is on.
    view.UpdateDestroyedBasesProgressSlider(0.5f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    view.ToggleDestroyedFrontiersStatusContainer(true);
    view.UpdateDestroyedBasesProgressSlider(0.5f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
}

TEST_F(BattleHud, OnlyAttackBattlesKeepTheWorldMarkerOfAUnit) {
    // The template builds a unit with an aircraft on the root and the marker on a child, since the
    // marker is looked for among the children.
    sceneManager.RegisterTemplate("MarkedUnit", [](engine::SceneObject& root) {
        root.AddComponent<AircraftController>();
        root.GetScene().CreateObject("Marker", &root).AddComponent<ObjectIndicator>();
    });
    for (const GameplayType type : {GameplayType::Defence, GameplayType::Duel, GameplayType::Attack}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The type has to be known before the unit is made, because the marker settles in its
        // first step whether it stays.
        battleData->InitializeUpcomingLevelData(type);
        engine::SceneObject& unit = sceneManager.Instantiate("MarkedUnit");
        Step(1);
        EXPECT_EQ(unit.GetComponentInChildren<ObjectIndicator>() != nullptr, type == GameplayType::Attack);
    }
}

TEST_F(BattleHud, AUnitsHealthIndicatorFollowsItsHitsAndHidesOnceTheBattleHasEnded) {
    sceneManager.RegisterTemplate("BarredUnit", [](engine::SceneObject& root) {
        root.AddComponent<AircraftController>().maxHealth = 100;
        engine::SceneObject& holder =
            root.GetScene().CreateObjectWith<engine::RectTransform>("Health", &root);
        engine::Slider& slider = holder.AddComponent<engine::Slider>();
        holder.AddComponent<AircraftHealthIndicator>().slider = slider;
    });
    LoadBattle();
    engine::SceneObject& unit = sceneManager.Instantiate("BarredUnit");
    Step(1);
    AircraftHealthIndicator& indicator = *unit.GetComponentInChildren<AircraftHealthIndicator>();
    EXPECT_FLOAT_EQ(indicator.slider->Value(), 1.0f);
    unit.GetComponent<AircraftController>()->DoDamage(25.0f, nullptr);
    // Compared with the health left instead of a fixed 0.75, so the check holds however much of
    // the 25 gets through; the next check makes sure that some did.
    EXPECT_NEAR(indicator.slider->Value(), unit.GetComponent<AircraftController>()->CurrentHealth() / 100.0f,
                1e-5f);
    EXPECT_LT(indicator.slider->Value(), 1.0f);
    // The unit is left as it is; ending the battle alone has to hide the bar in the following
    // step.
    Battle().LevelFailed(GameplayType::Defence);
    Step(1);
    EXPECT_FALSE(indicator.Owner().ActiveSelf());
}

TEST_F(BattleHud, AKillRestartsTheRewardRunWithMoreRewardAndLessTimeDownToTheShortestRun) {
    StrategyRewardCollectSlider& reward = TestScene().Spawn<StrategyRewardCollectSlider>("Reward");
    reward.slider = reward.Owner().AddComponent<engine::Slider>();
    // The first entry is the starting time and the last the shortest one a run can come down to.
    reward.sliderDurations = {3.0f, 2.0f};
    reward.durationDecreasePerKill = 1.5f;
    reward.StartRewardSlider();
    EXPECT_EQ(reward.rewardAmount, 3);
    EXPECT_FLOAT_EQ(reward.sliderDuration, 3.0f);
    StepSeconds(1.5f);
    EXPECT_NEAR(reward.slider->Value(), 0.5f, 0.02f);
    reward.EnemyKilled();
    // The kill adds 2 to the reward and fills the slider again; the time would be 3 - 1.5 = 1.5 s
    // but stops at 2.
    EXPECT_EQ(reward.rewardAmount, 5);
    EXPECT_FLOAT_EQ(reward.sliderDuration, 2.0f); // not 1.5
    EXPECT_FLOAT_EQ(reward.slider->Value(), 1.0f);
    // Run out: back to the first amount and time.
    StepSeconds(2.1f);
    EXPECT_EQ(reward.rewardAmount, 3);
    EXPECT_FLOAT_EQ(reward.sliderDuration, 3.0f);
}

TEST_F(BattleHud, EachBattleTypeOpensItsOwnViewAndTheAttackAircraftHasItsOwnHealthBar) {
    struct Case {
        GameplayType type;
        bool defence, attack, duel;
    };
    // A duel is fought in the defence view with the duel container opened in addition, so two
    // flags are set there.
    const Case cases[] = {{GameplayType::Defence, true, false, false},
                          {GameplayType::Attack, false, true, false},
                          {GameplayType::Duel, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        LoadBattle(c.type);
        BattleGameView& view = View();
        EXPECT_EQ(view.defenceContainer->ActiveSelf(), c.defence);
        EXPECT_EQ(view.attackContainer->ActiveSelf(), c.attack);
        EXPECT_EQ(view.duelContainer->ActiveSelf(), c.duel);
        // One call serves both bars: it moves the aircraft's bar in an attack and the ordinary one
        // otherwise, and the other stays full.
        view.UpdateHealthSlider(0.5f);
        const bool attack = c.type == GameplayType::Attack;
        EXPECT_FLOAT_EQ(view.aircraftHealthBar->Value(), attack ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(view.healthSlider->Value(), attack ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(view.HealthValue(), 0.5f);
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}
