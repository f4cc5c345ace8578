/*
 * Adds barrel spin, recoil, muzzle flashes and a muzzle light to the base weapon's shooting cycle.
 * StartShooting starts the spin, OpenFire and AfterFireCall frame each shot, and the OnShootingEnd
 * subscription winds the effects down. Spin and recoil both work on cannonTransforms, the spin
 * from an end-of-frame routine and the recoil from Update.
 */
#include "game/weapons/kinds/Cannon.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/weapons/core/BarrelMotion.h"

// All (6) contains Rotating since 6 & 2 = 2; None (0) shares no bit, so only equality matches it.
bool Cannon::Contains(CannonMovementType type, CannonMovementType flag) {
    return type == flag || (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

bool Cannon::SpinsWhileFiring() const {
    return Contains(cannonMovementType, CannonMovementType::Rotating) && shootingType != ShootingType::burst;
}

void Cannon::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    ProjectileBasedWeapon::InitWeapon(warrior);
    StopRoutine(rotationRoutine);
    shootingEndSubscription = OnShootingEnd.Subscribe([this] { StopCannonShootingEffects(); });
}

void Cannon::StartShooting() {
    ProjectileBasedWeapon::StartShooting();
    if (!SpinsWhileFiring()) return;
    targetRotationSpeed = cannonRotationSpeed;
    // A spin from the last firing may still be slowing down, as shooting end only lowers the
    // target speed; left running, it would turn the barrels alongside the new one.
    StopRoutine(rotationRoutine);
    rotationRoutine = StartRoutine(SpinRoutine());
    ShowMuzzleFlashes();
}

void Cannon::OpenFire() {
    ProjectileBasedWeapon::OpenFire();
    if (Contains(cannonMovementType, CannonMovementType::RecoilBack)) {
        Recoil();
        ShowMuzzleFlashes();
    } else if (cannonMovementType == CannonMovementType::None) {
        ShowMuzzleFlashes();
    }
    if (cannonHasMuzzleLight) SetMuzzleLight(true);
}

// Cannons that only spin keep their flashes between shots; StopCannonShootingEffects hides them.
void Cannon::AfterFireCall() {
    if (cannonHasMuzzleLight) SetMuzzleLight(false);
    if (Contains(cannonMovementType, CannonMovementType::RecoilBack) ||
        cannonMovementType == CannonMovementType::None)
        HideMuzzleFlashes();
}

void Cannon::StopCannonShootingEffects() {
    isShooting = false;
    if (cannonHasMuzzleLight) SetMuzzleLight(false);
    if (SpinsWhileFiring()) {
        targetRotationSpeed = 0.0f;
        HideMuzzleFlashes();
    }
}

void Cannon::SetMuzzleLight(bool on) {
    if (engine::Light* light = muzzleLight.Get()) light->SetEnabled(on);
}

// Every barrel from its rest position back by recoilForce and forward again, restarted by each shot.
void Cannon::Recoil() {
    BarrelMotion::StartRecoil(cannonTransforms, recoilElapsed);
}

void Cannon::Update() {
    BarrelMotion::StepRecoil(cannonTransforms, recoilElapsed, engine::Time::DeltaTime(), RecoilLegDuration,
                             recoilForce);
}

engine::Routine Cannon::SpinRoutine() {
    // Starts at full speed at once, so targetRotationSpeed must be set before the routine starts;
    // the slowdown comes from the target dropping to 0 while the loop goes on.
    currentRotationSpeed = targetRotationSpeed;
    for (;;) {
        co_await engine::EndOfFrame();
        BarrelMotion::StepSpin(cannonTransforms, currentRotationSpeed, targetRotationSpeed,
                               cannonRotationInertia, engine::Time::DeltaTime());
    }
}
