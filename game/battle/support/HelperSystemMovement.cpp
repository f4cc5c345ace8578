/*
 * Aims and fires the helper turret. FindNewTarget draws a unit from the current wave, subscribes
 * to its death, opens fire and starts MovementRoutine, which runs AimStep every physics step. A
 * death stops the fire and schedules RetryRoutine, which leads back to FindNewTarget; an empty
 * wave takes the same waiting path. Init has to come before StartAILogic, as aiming and firing
 * both work through the stored wrapper. Firing depends on two shared flags, isTargetAvailable and
 * _isLookingAtPlayer.
 */
#include "game/battle/support/HelperSystemMovement.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"

void HelperSystemMovement::Awake() {
    ReserveRoutines(2);
}

void HelperSystemMovement::Init(WeaponXYRotationWrapper& wrapper) {
    _weaponXYRotationWrapper = engine::Handle<WeaponXYRotationWrapper>(&wrapper);
    (void)wrapper.WrappedWeapons(); // built once, here rather than on the first shot
}

void HelperSystemMovement::StartAILogic() {
    switch (gunHardness) {
    case GunHardness::hard:
        currentSettings = hardSettings;
        break;
    case GunHardness::easy:
        currentSettings = easySettings;
        break;
    case GunHardness::middle:
        break;
    }
    // Follows the choice of settings, because the aiming it starts reads currentSettings.
    FindNewTarget();
}

void HelperSystemMovement::StopAILogic() {
    StopRoutine(MovementRoutineC);
}

// Targets

AircraftController* HelperSystemMovement::CurrentTarget() const {
    return currentTargetAircraftController.Get();
}

void HelperSystemMovement::FindNewTarget() {
    const BattleLevelManager* level = BattleLevelManager::Instance();
    WaveController* wave = level != nullptr ? level->currentWaveController.Get() : nullptr;
    // No level or no wave gives an empty span, handled like a wave with nobody alive.
    const std::span<AircraftController* const> candidates =
        wave != nullptr ? wave->GetAliveAircrafts() : std::span<AircraftController* const>();
    if (candidates.empty()) {
        currentTargetAircraftController = {};
        currentTargetTransform = {};
        isTargetAvailable = false;
        if (isShooting) StopShooting();
        StopRoutine(MovementRoutineC);
        RetryLater();
        return;
    }
    // Range leaves out its upper bound, so size() keeps the index valid; the empty case has
    // returned above.
    AircraftController* target =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    currentTargetAircraftController = engine::Handle<AircraftController>(target);
    currentTargetTransform = engine::Handle<engine::Transform>(&target->GetTransform());
    // Only a dead target is ever replaced, and a unit dies once, so one subscription at a time
    // hears every death that matters.
    targetDeath =
        target->OnAircraftBulletDestroy.Subscribe([this](float speed) { OnAircraftBulletDestroy(speed); });
    // Set before StartShooting, which refuses to fire without a target.
    isTargetAvailable = true;
    StartShooting();
    // Restarts the settling time, so the turn onto each new target begins softly.
    targetFoundTime = engine::Time::TimeSinceStart();
    StopRoutine(MovementRoutineC);
    MovementRoutineC = StartRoutine(MovementRoutine());
}

// Leaves the aiming loop and the target handle alone: the barrels keep following the unit while
// its object exists, and only the firing ends here.
void HelperSystemMovement::OnAircraftBulletDestroy(float /*speed*/) {
    isTargetAvailable = false;
    StopShooting();
    RetryLater();
}

void HelperSystemMovement::RetryLater() {
    // Keeps a single retry pending; a newer request restarts the wait.
    StopRoutine(retryRoutine);
    retryRoutine = StartRoutine(RetryRoutine());
}

engine::Routine HelperSystemMovement::RetryRoutine() {
    co_await engine::WaitSeconds(RetrySeconds);
    // Emptied before FindNewTarget, which may call RetryLater; its StopRoutine would otherwise be
    // given the routine that is running right now.
    retryRoutine = {}; // a retry that finds nothing schedules the next one
    FindNewTarget();
}

// Firing

void HelperSystemMovement::StartShooting() {
    // A refusal while looking at the player is not final: AimStep calls again once the barrel has
    // turned away.
    if (_isLookingAtPlayer || !isTargetAvailable) return;
    isShooting = true;
    if (WeaponXYRotationWrapper* wrapper = _weaponXYRotationWrapper.Get())
        for (const engine::Handle<Weapon>& handle : wrapper->WrappedWeapons())
            if (Weapon* weapon = handle.Get()) weapon->StartShooting();
}

void HelperSystemMovement::StopShooting() {
    if (WeaponXYRotationWrapper* wrapper = _weaponXYRotationWrapper.Get())
        for (const engine::Handle<Weapon>& handle : wrapper->WrappedWeapons())
            if (Weapon* weapon = handle.Get()) weapon->StopShooting();
    isShooting = false;
}

// Aiming

engine::Vector3 HelperSystemMovement::AimPoint(const AircraftController& target) const {
    const engine::Transform& at = target.GetTransform();
    // Speed 100 at distance 125 gives a lead of 50, scaled by 125 / 250 to 25 units ahead. Speed
    // 1.5 gives 0.75, below the minimum, so the aim is the unit's own position.
    float lead = target.GetCurrentSpeed() * 0.5f;
    if (lead < MinimumLead) lead = 0.0f;
    engine::Vector3 forward = at.Forward();
    // Flattened so that a climbing or diving unit is led along the ground plane, with the aim kept
    // at its height.
    forward.y = 0.0f;
    const float distance = engine::Vector3::Distance(GetTransform().Position(), at.Position());
    return at.Position() + forward.Normalized() * (lead * (distance / LeadDistance));
}

engine::Routine HelperSystemMovement::MovementRoutine() {
    for (;;) {
        co_await engine::NextFixedStep();
        AimStep();
    }
}

void HelperSystemMovement::AimStep() {
    const AircraftController* target = currentTargetAircraftController.Get();
    // Covers a unit whose object is gone; a new one is drawn without the one-second wait.
    if (target == nullptr || !currentTargetTransform) {
        FindNewTarget();
        return;
    }
    const engine::Vector3 aim = AimPoint(*target);
    targetShootingPosition = aim;
    currentShootingPosition = aim;
    // Grows from 0 to 1 over two seconds: 1 s after the choice it is 0.5, so a smoothness of 0.2
    // blends by 0.1 per step.
    const float settle =
        std::clamp((engine::Time::TimeSinceStart() - targetFoundTime) / SettleSeconds, 0.0f, 1.0f);
    const float k = currentSettings.shootingSmoothness * settle;

    const engine::Vector3 helper = GetTransform().Position();
    const engine::Vector3 toAim = aim - helper;
    engine::Vector3 horizontal = toAim;
    horizontal.y = 0.0f;
    const BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    WeaponXYRotationWrapper* wrapper = _weaponXYRotationWrapper.Get();
    if (wrapper == nullptr) return;
    for (const RotationBodyWeapon& body : wrapper->RotationBodyWeapons()) {
        // With the aim straight above or below there is no horizontal direction to look along, so
        // the yaw stays as it is.
        if (engine::Transform* yaw = body.yRotContainer.Get();
            yaw != nullptr && horizontal.SqrMagnitude() > 0.0f)
            yaw->SetLocalRotation(engine::Quaternion::Slerp(yaw->LocalRotation(),
                                                            engine::Quaternion::LookRotation(horizontal), k));
        engine::Transform* pitch = body.xRotContainer.Get();
        if (pitch == nullptr) continue;
        float elevation = engine::Vector3::Angle(horizontal, toAim);
        // Angle has no sign, and a negative x rotation raises the barrel: an aim 100 away and 100
        // higher gives 45, turned into -45.
        if (aim.y > helper.y) elevation = -elevation;
        const engine::Vector3 euler = pitch->LocalRotation().EulerAngles();
        // Only x is driven; the container's own y and z angles are carried over.
        pitch->SetLocalRotation(engine::Quaternion::Slerp(
            pitch->LocalRotation(), engine::Quaternion::Euler(elevation, euler.y, euler.z), k));
        // Uses the pitch just set, so the check sees where the barrel points after this step.
        // Without a player turret it is false and fire is not held back.
        _isLookingAtPlayer =
            turret != nullptr &&
            engine::Vector3::Angle(pitch->Forward(), turret->GetGunPosition() - helper) < LookAtPlayerAngle;
        // The weapons are told on a change of the flag, not on every evaluation.
        if (_isLookingAtPlayer != _prevIsLookingAtPlayer) {
            _prevIsLookingAtPlayer = _isLookingAtPlayer;
            if (_isLookingAtPlayer)
                StopShooting();
            else
                StartShooting();
        }
    }
}
