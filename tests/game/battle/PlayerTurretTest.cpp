/*
 * Plays the turret through a loaded battle: aiming by touch, look direction, firing, the pass-by
 * sound, and the camera's zoom and culling. Tests reach the turret and camera through their
 * managers, give input by calling the handlers directly, and step frames so that it takes effect.
 * Settings such as the onboarding flag or the ended duel are set before LoadBattle(). A test that
 * needs a second battle unloads the first scene and steps two frames before loading again, then
 * looks the turret up anew.
 */
#include "game/battle/player/BattleGunSystemManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/player/BattleGunSystemMovement.h"
#include "game/core/audio/AudioManager.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

using PlayerTurret = BattleTest;

// The pitch container of the turret's first rotation body.
engine::Transform& Pitch(BattleGunSystemManager& turret) {
    return *turret.SystemWeaponWrapper()->RotationBodyWeapons().front().xRotContainer.Get();
}
engine::Transform& Yaw(BattleGunSystemManager& turret) {
    return *turret.SystemWeaponWrapper()->RotationBodyWeapons().front().yRotContainer.Get();
}

// Degrees between the pitch container's forward and straight down.
float FromDown(BattleGunSystemManager& turret) {
    // A level barrel gives 90 and larger values point higher, which is why the upper limit is
    // compared with this angle directly.
    return engine::Vector3::Angle(Pitch(turret).Forward(), engine::Vector3::Down());
}

float YawDegrees(BattleGunSystemManager& turret) {
    const engine::Vector3 f = Yaw(turret).Forward();
    // Zero is along +z and positive turns toward +x: a forward of (1, 0, 0) gives 90. The result
    // wraps at 180 degrees either way.
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
}

} // namespace

TEST_F(PlayerTurret, AHeldDragKeepsTurningAndThePitchStopsStrictlyWithinItsBounds) {
    LoadBattle();
    BattleGunSystemMovement& movement = *Turret().battleGunSystemMovement.Get();
    EXPECT_TRUE(movement.IsAiming());
    movement.PointerDown({500.0f, 500.0f});
    // 300 pixels to the right at 0.1 degrees per pixel per frame over 60 frames a second.
    movement.PointerDrag({800.0f, 500.0f});
    // With a sensitivity of 0.1 this is 300 * 0.1 / 60 = 0.5 degrees a frame, so the ten frames
    // below turn the yaw by 5 degrees.
    EXPECT_FLOAT_EQ(movement.currentDrag.x, 300.0f * movement.defaultTouchSensitivity / 60.0f);
    const float perFrame = movement.currentDrag.x;
    const float before = YawDegrees(Turret());
    Step(10);
    EXPECT_NEAR(YawDegrees(Turret()) - before, 10.0f * perFrame,
                0.05f); // the finger is still: it keeps turning

    // Up: the pitch climbs to just below the upper bound and stays there.
    movement.PointerDrag({500.0f, 900.0f});
    Step(400);
    const float upper = FromDown(Turret());
    EXPECT_LT(upper, movement.verticalControlLimits.y);
    EXPECT_GT(upper, movement.verticalControlLimits.y - 1.0f);
    Step(30);
    // The drag is still held here, so an unchanged angle shows that the pitch rests at its bound
    // without creeping or jittering.
    EXPECT_FLOAT_EQ(FromDown(Turret()), upper);
    // Down to the lower bound.
    movement.PointerDrag({500.0f, 100.0f});
    Step(600);
    EXPECT_GT(FromDown(Turret()), movement.verticalControlLimits.x);
    EXPECT_LT(FromDown(Turret()), movement.verticalControlLimits.x + 1.0f);
    movement.PointerUp();
    EXPECT_EQ(movement.currentDrag, engine::Vector3::Zero());
    // Taken after the release: with the drag back at zero, five more frames must leave the
    // rotation exactly as it was.
    const engine::Quaternion still = Pitch(Turret()).LocalRotation();
    Step(5);
    EXPECT_EQ(Pitch(Turret()).LocalRotation(), still);
}

TEST_F(PlayerTurret, TheOnboardingBattleLimitsTheYawAndOthersDoNot) {
    for (bool onboarding : {true, false}) {
        SCOPED_TRACE(onboarding ? "onboarding" : "later");
        // The flag is set before the load so that the new battle starts with it.
        flow.onboarding = onboarding;
        LoadBattle();
        BattleGunSystemMovement& movement = *Turret().battleGunSystemMovement.Get();
        movement.PointerDown({0.0f, 0.0f});
        movement.PointerDrag({900.0f, 0.0f});
        Step(240);
        const float yaw = std::abs(YawDegrees(Turret()));
        if (onboarding) {
            EXPECT_LT(yaw, movement.onboardingHorizontalControlLimit);
            // Being within two degrees of the limit shows that the turret was stopped by it and
            // did not merely turn too little.
            EXPECT_GT(yaw, movement.onboardingHorizontalControlLimit - 2.0f);
        } else {
            EXPECT_GT(
                engine::Quaternion::Angle(engine::Quaternion::Identity(), Yaw(Turret()).LocalRotation()),
                movement.onboardingHorizontalControlLimit);
        }
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}

TEST_F(PlayerTurret, TheLookDirectionIsTheUnitSumOfTheBarrelsForwards) {
    LoadBattle();
    const engine::Vector3 look = Turret().GetLookDirection();
    EXPECT_NEAR(look.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::Vector3::Angle(look, Pitch(Turret()).Forward()), 0.0f, 1e-3f);
    EXPECT_EQ(Turret().GetFacingDirection(), look);
    // A second body pointing the same way leaves it a unit vector.
    WeaponXYRotationWrapper& model = *Turret().SystemWeaponWrapper();
    // Two equal unit vectors add up to a length of 2, so this fails if the sum is not normalized.
    // Pushing a vector's own element is allowed even when it has to reallocate.
    model.rotationBodyWeapons.push_back(model.rotationBodyWeapons.front());
    EXPECT_NEAR(Turret().GetLookDirection().Magnitude(), 1.0f, 1e-5f);
}

TEST_F(PlayerTurret, OnePassByInThreeIsHeard) {
    // The audio manager is spawned and enabled before the battle loads, so it is already there
    // when the turret plays its sound.
    TestScene().Spawn<AudioManager>("AudioManager").isAudioEnabled = true;
    LoadBattle();
    engine::AudioSource& sound = *Turret().bulletPassBySound.Get();
    sound.SetClip(engine::AudioClip("pass", 0.5f));
    int heard = 0;
    for (int pass = 0; pass < 4; ++pass) {
        const bool before = sound.IsPlaying();
        Turret().BulletPassedBy();
        // Counts a change from silent to playing, so a clip still sounding from an earlier pass is
        // not counted twice.
        if (!before && sound.IsPlaying()) ++heard;
        // The counter runs 1, 2, 0, 1 over the four passes, and the sound starts on the passes
        // that find it at 0.
        EXPECT_EQ(Turret().PassByAmount(), (pass + 1) % 3);
        // At 60 frames a second this is one second, twice the length of the clip.
        Step(60); // the clip ends between passes
    }
    EXPECT_EQ(heard, 2); // the first and the fourth
}

TEST_F(PlayerTurret, TheFireButtonStartsAndStopsEveryWeapon) {
    LoadBattle();
    Turret().PropagateShootCommand();
    Step(30);
    for (const auto& weapon : Turret().SystemWeaponWrapper()->WrappedWeapons())
        EXPECT_TRUE(weapon->IsShooting());
    Turret().PropagateStopShootingCommand();
    Step(30);
    for (const auto& weapon : Turret().SystemWeaponWrapper()->WrappedWeapons()) {
        EXPECT_FALSE(weapon->IsShooting());
        // The loop must have ended as well as the flag: a loop left running could go on firing
        // after the release.
        EXPECT_FALSE(weapon->IsFireLoopRunning());
    }
    // A duel whose match is over ignores the button.
    modes.duelEnded = true;
    sceneManager.UnloadSceneAsync(TestBattleScene);
    Step(2);
    LoadBattle(GameplayType::Duel);
    Turret().PropagateShootCommand();
    Step(10);
    for (const auto& weapon : Turret().SystemWeaponWrapper()->WrappedWeapons())
        EXPECT_FALSE(weapon->IsShooting());
    EXPECT_FALSE(Turret().battleGunSystemMovement->IsAiming()); // and its aiming ends
}

TEST_F(PlayerTurret, ZoomTurnsTheViewNarrowsTheFieldOfViewAndSlowsTheAiming) {
    LoadBattle();
    BattleCameraController& camera = *BattleCameraController::Instance();
    engine::VirtualCamera& rig = *camera.normalCam.Get();
    BattleGunSystemMovement& movement = *Turret().battleGunSystemMovement.Get();
    EXPECT_TRUE(camera.IsNormalView());
    EXPECT_FLOAT_EQ(rig.FieldOfView(), BattleCameraController::NormalFieldOfView);
    camera.OnZoomBtnClick(); // the first press zooms in
    EXPECT_FALSE(camera.IsNormalView());
    // The sensitivity changes with the press itself, before a frame is stepped, while the field of
    // view takes several frames to follow.
    EXPECT_FLOAT_EQ(movement.touchSensitivity, movement.zoomedInTouchSensitivity);
    Step(3);
    EXPECT_GT(rig.FieldOfView(), BattleCameraController::ZoomedFieldOfView);
    // After 3 frames the view is strictly between the two values, and after 13 it has arrived, so
    // the zoom is a short blend and not a jump.
    EXPECT_LT(rig.FieldOfView(), BattleCameraController::NormalFieldOfView);
    Step(10);
    EXPECT_FLOAT_EQ(rig.FieldOfView(), BattleCameraController::ZoomedFieldOfView);
    // Comparing the angle between the rotations accepts two quaternions that differ in sign but
    // mean the same orientation.
    EXPECT_NEAR(engine::Quaternion::Angle(rig.GetTransform().LocalRotation(),
                                          engine::Quaternion::Euler(camera.zoomedCameraLocalRotation)),
                0.0f, 0.01f);
    camera.OnZoomBtnClick();
    Step(10);
    EXPECT_FLOAT_EQ(rig.FieldOfView(), BattleCameraController::NormalFieldOfView);
    EXPECT_FLOAT_EQ(movement.touchSensitivity, movement.defaultTouchSensitivity);
}

TEST_F(PlayerTurret, LayerCullDistancesKeepTheOthersAndRaiseTheFarClip) {
    LoadBattle();
    BattleCameraController& camera = *BattleCameraController::Instance();
    // Gives a layer outside the mask a distance of its own, to show that the override leaves it
    // alone.
    camera.cam->SetLayerCullDistance(4, 300.0f);
    camera.normalCam->SetFarClipPlane(1000.0f);
    camera.OverrideClipDistancesByLayers((1u << 8) | (1u << 9), 1500.0f);
    const auto& distances = camera.cam->LayerCullDistances();
    EXPECT_FLOAT_EQ(distances[8], 1500.0f);
    EXPECT_FLOAT_EQ(distances[9], 1500.0f);
    EXPECT_FLOAT_EQ(distances[4], 300.0f);
    // Layer 0 was given no distance here, so it takes the earlier far clip of 1000. Without that,
    // raising the plane to 1500 would make it visible farther out as well.
    EXPECT_FLOAT_EQ(distances[0], 1000.0f);
    EXPECT_FLOAT_EQ(camera.normalCam->FarClipPlane(), 1500.0f);
}
