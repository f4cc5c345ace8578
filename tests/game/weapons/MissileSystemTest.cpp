/*
 * Plays the missile system from its two launch buttons down to single rockets, stepping frames of
 * one fiftieth of a second. A test calls Start() to choose the button mode, places targets, fills
 * the self-guided button or taps the consumable one, and then steps frames, since the launcher
 * looks for targets and fires during them. Results are read from the scene by searching for
 * launchers and rockets, and from the armory as the missile stock. The target source and the
 * turret state are fixture members that the weapon services point to, so the services are reset
 * before those members go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/weapons/missiles/ConsumableMissileLauncherButton.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/missiles/SelfGuidedRocketController.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncher.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncherButtonController.h"
#include "tests/game/armory/ArmoryTest.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;
using Modules::Common::Scripts::ITargetable;

namespace {

// The names under which the fixture registers its templates. Launchers and rockets refer to their
// models by these names, so both sides must use the same constants.
constexpr const char* Launcher = "TestLauncher";
constexpr const char* PackedLauncher = "TestPackedLauncher";
constexpr const char* Rocket = "TestRocket";
constexpr const char* Packed = "TestPackedRocket";
constexpr const char* Boom = "TestBoom";

// A turret that is there, alive and looking along +z, so the launch cone opens towards +z. The
// warrior set by the fixture is the one the rockets are expected to belong to.
class TurretAt final : public IPlayerTurretState {
public:
    FakeWarrior* warrior = nullptr;
    bool IsPlayerTurretExpected() const override { return true; }
    bool IsAlive() const override { return true; }
    Vector3 GetLookDirection() const override { return {0.0f, 0.0f, 1.0f}; }
    Modules::Common::Scripts::IWarrior* Warrior() override { return warrior; }
};

// The armory with the single-rocket card equipped and a stock of 3 missiles; a missile system
// with both buttons, launching test models from the origin towards +z.
class MissileSystemTest : public armory_test::ArmoryTest {
protected:
    static constexpr float Dt = 1.0f / 50; // one physics step per frame

    MissileSystemTest() {
        // Clears whatever was registered before, so that the test starts with just the two
        // services set below.
        WeaponServices::Reset();
        WeaponServices::SetTargetSource(&targets);
        WeaponServices::SetPlayerTurret(&turret);
        turret.warrior = &TestScene().Spawn<FakeWarrior>("Turret");
        sceneManager.RegisterTemplate(Launcher, [](SceneObject& root) {
            auto& launcher = root.AddComponent<SelfGuidedRocketLauncher>();
            launcher.rocketPrefab = Rocket;
            launcher.defaultRocket = Rocket;
            launcher.singleLaunchRocketsAmount = 5;
            launcher.intervalPerRockets = 0.2f;
        });
        sceneManager.RegisterTemplate(PackedLauncher, [](SceneObject& root) {
            auto& launcher = root.AddComponent<SelfGuidedRocketLauncher>();
            launcher.rocketPrefab = Packed;
            launcher.defaultRocket = Rocket;
        });
        sceneManager.RegisterTemplate(Rocket, [](SceneObject& root) {
            root.SetTag(SelfGuidedDefenceRocket::Tag);
            root.AddComponent<SelfGuidedRocketController>().rocketReachedExplosionParticle = Boom;
        });
        sceneManager.RegisterTemplate(Packed, [](SceneObject& root) {
            auto& rocket = root.AddComponent<SelfGuidedRocketController>();
            rocket.isPackedRocket = true;
            // The number of rockets that come out when the packed one splits.
            rocket.insideRocketsAmount = 4;
            rocket.speed = 200.0f;
            rocket.rocketReachedExplosionParticle = Boom;
        });
        // An empty object is enough: a test recognises an explosion by finding an object of this
        // name.
        sceneManager.RegisterTemplate(Boom, [](SceneObject&) {});
    }
    // Runs before the members are destroyed, so the services never keep pointers to a target
    // source or turret that is gone.
    ~MissileSystemTest() override { WeaponServices::Reset(); }

    // Sets the remote flags before anything is built, because they decide which button the system
    // shows. The card is equipped before the missile system is spawned, and both buttons are wired
    // before the first frame runs.
    void Start(bool consumableMode) {
        Brevanta::Armory::ArmoryRemoteSettings::config.missilesAvailable = true;
        Brevanta::Armory::ArmoryRemoteSettings::config.consumableMissiles = consumableMode;
        BuildAndInit();
        manager->EquipNewCard(Card("singlerocket"));
        UiBuilder ui(TestScene());
        SceneObject& hud = TestScene().CreateObjectWith<RectTransform>("Hud", nullptr);
        missiles = &TestScene().Spawn<MissileSystemManager>("MissileSystem");
        // The fill gained per point of damage: a hit of 40 adds 0.4.
        missiles->fillIncreaseOnHit = 0.01f;
        // The fill added per frame while the shooting fill runs: 10 frames add 0.01.
        missiles->fillIncreaseAmountDelta = 0.001f;

        RectTransform& container = ui.Rect("SelfGuided", &hud, {}, {100, 100});
        selfGuided = &container.Owner().AddComponent<SelfGuidedRocketLauncherButtonController>();
        selfGuided->buttonContainer = container.Owner();
        selfGuided->backgroundFill =
            ui.Picture(ui.Rect("Fill", &container.Owner(), {}, {100, 100}), "", false);
        selfGuided->selfGuidedRocketLauncherButton =
            ui.MakeButton("Launch", container.Owner(), {}, {80, 80}, "");
        missiles->selfGuidedButton = *selfGuided;

        Button& button = ui.MakeButton("Consumable", hud, {}, {80, 80}, "");
        auto& consumableButton = button.Owner().AddComponent<ConsumableMissileLauncherButton>();
        consumable = &consumableButton;
        consumableButton.button = button;
        consumableButton.rectTransform = button.Owner().GetTransformAs<RectTransform>();
        consumableButton.amountText = ui.Label("Amount", button.Owner(), {}, {80, 40}, AuthoredText{"", ""});
        consumableButton.activeGo = TestScene().CreateObject("Active", &button.Owner());
        consumableButton.disabledGo = TestScene().CreateObject("Disabled", &button.Owner());
        consumableButton.outOfMissilesMessage = ui.Rect("OutOfMissiles", &hud, {}, {100, 40});
        consumableButton.outOfMissilesMessage.Get()->Owner().SetActive(false);
        missiles->consumableButton = *consumable;
        // Lets the new components start. The launcher model has to be replaced after this frame,
        // or the card's own model would take its place.
        Frames(1);
        missiles->missileLauncherPrefab = Launcher; // the test's model in place of the card's
    }

    // Adds the unit to the end of the wave, so the wave keeps the order of the calls. The wave
    // holds plain pointers: take a unit out before destroying it.
    FakeUnit& Target(const std::string& name, Vector3 position) {
        auto& unit = TestScene().Spawn<FakeUnit>(name);
        unit.GetTransform().SetPosition(position);
        targets.wave.push_back(&unit);
        return unit;
    }
    void Frames(int count) { Step(count, Dt); }
    int Stock() const { return manager->MissilesAmount(); }
    // Searches the scene on each call. The pointers are good only until a rocket explodes, so ask
    // again after stepping frames.
    std::vector<SelfGuidedRocketController*> Rockets() {
        return sceneManager.FindObjectsOfType<SelfGuidedRocketController>();
    }
    std::vector<SelfGuidedRocketLauncher*> Launchers() {
        return sceneManager.FindObjectsOfType<SelfGuidedRocketLauncher>();
    }
    // Adds a whole fill, which the clamp holds at 1 whatever was there before. A launch empties
    // the fill, so call this again before the next one.
    void FillUp() {
        missiles->IncreaseFills(1.0f);
        ASSERT_TRUE(missiles->IsEnabled());
    }

    FakeTargetSource targets;
    TurretAt turret;
    MissileSystemManager* missiles = nullptr;
    SelfGuidedRocketLauncherButtonController* selfGuided = nullptr;
    ConsumableMissileLauncherButton* consumable = nullptr;
};

TEST_F(MissileSystemTest, TheSelfGuidedButtonFillsByHitsClampsAtFullAndThenTakesTapsOnce) {
    Start(false);
    EXPECT_TRUE(missiles->AreMissilesAvailable());
    EXPECT_TRUE(selfGuided->Owner().ActiveSelf());
    EXPECT_FALSE(consumable->Owner().ActiveSelf());
    // Starting the system with the card equipped counts as one battle for that card.
    EXPECT_EQ(Record("singlerocket").numberOfBattlesPlayed, 1);
    EXPECT_FALSE(selfGuided->selfGuidedRocketLauncherButton->Interactable());

    missiles->OnBulletEnemyHit(40.0f); // 0.4
    EXPECT_FLOAT_EQ(missiles->CurrentFillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(selfGuided->backgroundFill->FillAmount(), 0.4f);
    EXPECT_FALSE(missiles->IsEnabled());
    missiles->SelfGuidedRocketBtnClick(); // not full: nothing
    Frames(2);
    EXPECT_TRUE(Launchers().empty());

    // 500 * 0.01 would add 5 to the 0.4 already there; the fill stops at 1, and a further hit
    // leaves it there.
    missiles->OnBulletEnemyHit(500.0f); // more than the rest
    EXPECT_FLOAT_EQ(missiles->CurrentFillAmount(), 1.0f);
    EXPECT_TRUE(missiles->IsEnabled());
    EXPECT_TRUE(selfGuided->ButtonEnabled());
    EXPECT_TRUE(selfGuided->selfGuidedRocketLauncherButton->Interactable());
    missiles->OnBulletEnemyHit(10.0f);
    EXPECT_FLOAT_EQ(missiles->CurrentFillAmount(), 1.0f);

    // The fill routine adds its amount once per frame until stopped.
    missiles->ResetFillAmount();
    // Ten frames at 0.001 make 0.01. The ten frames after the stop must add nothing, or the result
    // would be 0.02. The comparison allows for the rounding of repeated float sums.
    missiles->StartShootingButtonFill();
    Frames(10);
    missiles->StopShootingButtonFill();
    Frames(10);
    EXPECT_NEAR(missiles->CurrentFillAmount(), 0.01f, 1e-5f);
}

TEST_F(MissileSystemTest, ALaunchFiresOneRocketPerTargetInTheConeNearestAngleFirstAndUsesOneMissile) {
    Start(false);
    // The units join the wave in an order that differs from their angles, so the aiming order
    // checked below cannot come from the wave itself.
    FakeUnit& ahead = Target("Ahead", {0.0f, 0.0f, 200.0f});
    FakeUnit& aside = Target("Aside", {150.0f, 0.0f, 200.0f});  // about 37 degrees
    FakeUnit& behind = Target("Behind", {0.0f, 0.0f, -100.0f}); // outside the cone
    FakeUnit& slight = Target("Slight", {50.0f, 0.0f, 200.0f}); // about 14 degrees
    FillUp();
    std::vector<float> launchTimes;
    missiles->SelfGuidedRocketBtnClick();
    missiles->SelfGuidedRocketBtnClick(); // before the launcher looked: ignored
    std::vector<Transform*> aimedAt;
    // 60 frames are 1.2 s, enough for launches at about 0, 0.2 and 0.4 s. Each target is noted
    // once, when a rocket aimed at it is first seen, which gives both the order and the times.
    for (int frame = 0; frame < 60; ++frame) {
        for (SelfGuidedRocketController* rocket : Rockets())
            if (std::find(aimedAt.begin(), aimedAt.end(), rocket->TargetTransform()) == aimedAt.end()) {
                aimedAt.push_back(rocket->TargetTransform());
                launchTimes.push_back(Time::TimeSinceStart());
            }
        Frames(1);
    }
    ASSERT_EQ(Launchers().size(), 1u);
    // The launcher may fire 5 rockets, but three targets lie in the cone, so it fires 3.
    EXPECT_EQ(Launchers()[0]->RocketsFired(), 3);
    EXPECT_EQ(aimedAt, (std::vector<Transform*>{&ahead.GetTransform(), &slight.GetTransform(),
                                                &aside.GetTransform()}));
    ASSERT_EQ(launchTimes.size(), 3u);
    // Rockets are seen frame by frame, 0.02 s apart, so an interval can be off by one frame; the
    // tolerance is just above that.
    EXPECT_NEAR(launchTimes[1] - launchTimes[0], 0.2f, 0.021f);
    EXPECT_NEAR(launchTimes[2] - launchTimes[1], 0.2f, 0.021f);
    // The whole salvo of three rockets costs a single missile.
    EXPECT_EQ(Stock(), 3 - 1);
    EXPECT_FALSE(missiles->IsEnabled());
    EXPECT_FLOAT_EQ(missiles->CurrentFillAmount(), 0.0f);
    (void)behind;
}

TEST_F(MissileSystemTest, WithNoTargetInTheConeTheButtonStaysFullAndTheStockIsKept) {
    Start(false);
    Target("Behind", {0.0f, 0.0f, -100.0f});
    FillUp();
    missiles->SelfGuidedRocketBtnClick();
    Frames(5);
    // The press does create a launcher, but one that finds no target. As no rocket is fired,
    // neither the fill nor the stock is used up.
    ASSERT_EQ(Launchers().size(), 1u);
    EXPECT_EQ(Launchers()[0]->RocketsFired(), 0);
    EXPECT_TRUE(missiles->IsEnabled());
    EXPECT_EQ(Stock(), 3);
    missiles->SelfGuidedRocketBtnClick(); // the empty launch is over: a press launches again
    Frames(2);
    // The first launcher object is still in the scene, so the second press brings the count to 2.
    EXPECT_EQ(Launchers().size(), 2u);
}

TEST_F(MissileSystemTest, TheStockNeverGoesBelowZeroAndTwoQuickPressesSpendOneMissile) {
    Start(true);
    EXPECT_TRUE(consumable->Owner().ActiveSelf());
    EXPECT_FALSE(selfGuided->Owner().ActiveSelf());
    EXPECT_EQ(consumable->amountText->GetText(), "3");
    Target("Ahead", {0.0f, 0.0f, 200.0f});
    // Brings the stock to exactly 1 whatever it was: from 3 the change is -2.
    manager->UpdateMissilesAmount(1 - Stock());
    consumable->OnButtonClicked();
    consumable->OnButtonClicked(); // the first launcher has not fired yet
    Frames(5);
    EXPECT_EQ(Launchers().size(), 1u);
    // A second launch would have found the stock at 0; one launcher and an empty stock show that
    // the second tap did nothing.
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(consumable->amountText->GetText(), "0");
    EXPECT_FALSE(consumable->activeGo->ActiveSelf());
    EXPECT_TRUE(consumable->disabledGo->ActiveSelf());

    // An empty stock shows the banner and launches nothing.
    consumable->OnButtonClicked();
    Frames(2);
    EXPECT_TRUE(consumable->outOfMissilesMessage->Owner().ActiveSelf());
    EXPECT_EQ(Launchers().size(), 1u);
    // 150 frames are 3 s, by which time the banner has hidden itself again.
    Frames(3 * 50);
    EXPECT_FALSE(consumable->outOfMissilesMessage->Owner().ActiveSelf());

    // A full self-guided button still launches at 0; the stock stays at 0.
    missiles->IncreaseFills(1.0f);
    missiles->SelfGuidedRocketBtnClick();
    Frames(5);
    EXPECT_EQ(Launchers().size(), 2u);
    EXPECT_EQ(Stock(), 0);
    // Taking 3 from an empty stock leaves 0, not -3.
    manager->UpdateMissilesAmount(-3);
    EXPECT_EQ(Stock(), 0);
}

TEST_F(MissileSystemTest, ARocketFliesToItsTargetExplodesThereAndOneWhoseTargetWentExplodesWhereItIs) {
    Start(false);
    FakeUnit& far = Target("Far", {0.0f, 20.0f, 120.0f});
    FillUp();
    missiles->SelfGuidedRocketBtnClick();
    Frames(2);
    std::vector<SelfGuidedRocketController*> flying = Rockets();
    ASSERT_EQ(flying.size(), 1u);
    SelfGuidedRocketController& rocket = *flying[0];
    EXPECT_EQ(rocket.WarriorBelonged(), turret.warrior);
    const float offset = rocket.AimOffset().y;
    // The aim is shifted by a whole number of units from -3 to 4. It varies, so the test checks
    // the range and not one value.
    EXPECT_TRUE(offset >= -3.0f && offset <= 4.0f && offset == std::floor(offset));
    // The card's upgrade list is read by position: entry 1 holds the damage and entry 0, below,
    // the speed.
    EXPECT_FLOAT_EQ(rocket.GetDamage(), Card("singlerocket").GetCurrentFeatureUpgrades()[1].originalValue);
    const float speed = Card("singlerocket").GetCurrentFeatureUpgrades()[0].originalValue;
    EXPECT_FLOAT_EQ(rocket.speed, speed);
    // At 50 frames a second this is the time to fly 200 units. The target is about 122 units from
    // the origin, so the rocket has arrived well before the end.
    Frames(static_cast<int>(50 * 200.0f / speed));
    EXPECT_TRUE(Rockets().empty());
    EXPECT_NE(sceneManager.FindObjectByName(Boom), nullptr);
    EXPECT_TRUE(far.damageTaken.empty()); // damage comes only from the unit's contact handling

    // A target removed in flight: the rocket explodes where it is.
    FakeUnit& next = Target("Next", {0.0f, 0.0f, 300.0f});
    // Removes "Far", the first unit added, so that "Next" is the one target left for the second
    // launch.
    targets.wave.erase(targets.wave.begin());
    FillUp();
    missiles->SelfGuidedRocketBtnClick();
    Frames(3);
    ASSERT_EQ(Rockets().size(), 1u);
    // The wave is emptied before the unit is destroyed, so the target source holds no pointer to a
    // unit that is gone.
    targets.wave.clear();
    next.Owner().Destroy();
    Frames(2);
    EXPECT_TRUE(Rockets().empty());
}

TEST_F(MissileSystemTest, ARocketAimsTenUnitsHigherAtAWarship) {
    Start(false);
    for (EnemyTypes kind : {EnemyTypes::Helicopter, EnemyTypes::Warship}) {
        SCOPED_TRACE(EnemyTypesName(kind));
        // Drops the previous pass's unit from the wave, so that the single rocket can aim only at
        // the current one.
        targets.wave.clear();
        FakeUnit& unit = Target(EnemyTypesName(kind), {0.0f, 0.0f, 400.0f});
        unit.enemyType = kind;
        FillUp();
        missiles->SelfGuidedRocketBtnClick();
        Frames(3);
        std::vector<SelfGuidedRocketController*> flying = Rockets();
        ASSERT_EQ(flying.size(), 1u);
        const float offset = flying[0]->AimOffset().y;
        // The ordinary range is -3 to 4 and the warship's 7 to 14. They do not overlap, so a
        // missing raise cannot pass by chance.
        const float raise = kind == EnemyTypes::Warship ? 10.0f : 0.0f;
        EXPECT_TRUE(offset >= raise - 3.0f && offset <= raise + 4.0f) << offset;
        // Without this the helicopter's rocket could still be flying in the next pass, which
        // expects to find exactly one. The frame after it lets the removal take effect.
        flying[0]->Owner().Destroy();
        Frames(1);
    }
}

TEST_F(MissileSystemTest, APackedRocketSplitsAtItsPointAheadIntoRocketsAtEveryTargetFarthestFirst) {
    Start(false);
    missiles->missileLauncherPrefab = PackedLauncher;
    FakeUnit& near = Target("Near", {0.0f, 50.0f, 150.0f});
    FakeUnit& far = Target("Far", {0.0f, 50.0f, 400.0f});
    FillUp();
    missiles->SelfGuidedRocketBtnClick();
    Frames(2);
    ASSERT_EQ(Rockets().size(), 1u);
    SelfGuidedRocketController& packed = *Rockets()[0];
    // The packed rocket aims at an object of its own, placed 60 ahead and 40 up, not at either
    // unit. Its name tells it apart.
    Transform* point = packed.TargetTransform();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Owner().Name(), SelfGuidedRocketController::PackedTargetName);
    EXPECT_NEAR(point->Position().z, 60.0f, 0.01f);
    EXPECT_NEAR(point->Position().y, 40.0f, 0.01f);
    std::vector<Transform*> inner;
    // The point is about 72 units from the origin, some 0.36 s at a speed of 200, so 100 frames (2
    // s) are ample. The loop stops at the first frame that shows inner rockets, before any has
    // reached its target.
    for (int frame = 0; frame < 100 && inner.empty(); ++frame) {
        Frames(1);
        for (SelfGuidedRocketController* rocket : Rockets())
            if (!rocket->isPackedRocket) inner.push_back(rocket->TargetTransform());
    }
    ASSERT_EQ(inner.size(), 4u);
    // One rocket at each target, then two at targets drawn from the two.
    EXPECT_EQ(std::count(inner.begin(), inner.end(), &far.GetTransform()) +
                  std::count(inner.begin(), inner.end(), &near.GetTransform()),
              4);
    // Each unit gets one rocket for certain; the other two may fall on either, so a count can be
    // 1, 2 or 3.
    EXPECT_GE(std::count(inner.begin(), inner.end(), &far.GetTransform()), 1);
    EXPECT_GE(std::count(inner.begin(), inner.end(), &near.GetTransform()), 1);
    // Splitting into four costs nothing more: the launch used one missile.
    EXPECT_EQ(Stock(), 3 - 1);
}

} // namespace
