/*
 * Runs a weapon's firing as one routine per run, paced by game time. StartShooting launches
 * FireLoop, while StopShooting only sets the time at which that loop will end. They share
 * _stopShootingTime, which the loop tests before each shot, and isShooting. Derived weapons act
 * within a shot through OpenFire and AfterFireCall.
 */
#include "game/weapons/core/Weapon.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/WeaponSystemMuzzleFlash.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/services/IPlayerTurretState.h"
#include "game/weapons/services/WeaponServices.h"

using Modules::Common::Scripts::IWarrior;

namespace {

constexpr float NeverStops = std::numeric_limits<float>::max();

float Now() {
    return engine::Time::TimeSinceStart();
}

} // namespace

// Owner

void Weapon::InitWeapon(IWarrior* warrior) {
    warriorBelonged = WarriorRef(warrior);
    CreateMuzzleFlashes();
    shootPermissionConfig.InitPermissionConfig(*this);
}

void Weapon::CreateMuzzleFlashes() {
    // A weapon initialised again gets fresh flashes; the old ones go.
    if (!HasShootMuzzle) {
        WeaponSystemMuzzleFlash::ReplaceFlashes(muzzleFlashRef, {}, muzzleFlashes);
        return;
    }
    WeaponSystemMuzzleFlash::ReplaceFlashes(muzzleFlashRef, MuzzleFlashPositions, muzzleFlashes);
    // The ammunition's materials are applied only while this setting is 0; otherwise the flashes
    // keep the template's.
    if (Brevanta::Armory::ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt != 0) return;
    const AmmoConfig* ammo = WeaponServices::EquippedAmmo().GetEquippedAmmoConfig();
    if (ammo == nullptr) return;
    for (auto& flash : muzzleFlashes)
        if (WeaponSystemMuzzleFlash* f = flash.Get()) f->SetMaterial(*ammo);
}

void Weapon::ShowMuzzleFlashes() {
    for (auto& flash : muzzleFlashes)
        if (WeaponSystemMuzzleFlash* f = flash.Get()) f->Show();
}

void Weapon::HideMuzzleFlashes() {
    for (auto& flash : muzzleFlashes)
        if (WeaponSystemMuzzleFlash* f = flash.Get()) f->Hide();
}

// Firing

void Weapon::StartShooting() {
    const IPlayerTurretState& turret = WeaponServices::PlayerTurret();
    // This comes before the running loop is touched, so a refused call leaves a run already under
    // way as it was.
    if (turret.IsPlayerTurretExpected() && !turret.IsAlive()) return;
    isShooting = false;
    StopRoutine(fireLoop);
    // The loop's first step runs here, before the stop time is raised: it sees the previous
    // run's stop time.
    fireLoop = StartRoutine(FireLoop());
    _stopShootingTime = NeverStops;
    if (MissileSystemManager* missiles = MissileSystemManager::Instance())
        missiles->StartShootingButtonFill();
    OnShootingStarted.Emit();
}

void Weapon::StopShooting() {
    // With a delay of 0.5 at time 10, the loop ends at its first check from 10.5 on; a shot or
    // burst pause in progress is finished first.
    _stopShootingTime = Now() + StopShootDelay;
    isShooting = false;
    if (MissileSystemManager* missiles = MissileSystemManager::Instance()) missiles->StopShootingButtonFill();
}

void Weapon::OpenFire() {
    OnOpenFire.Emit();
}

void Weapon::PassUpgradeValueExternally(float value) {
    // The negated test also refuses NaN, which a plain value <= 0 would let through.
    if (!(value > 0.0f)) {
        engine::Log::Warning(engine::Str("Weapon ", Name(), ": upgrade value ", value,
                                         " refused (must be above 0); the shooting interval stays ",
                                         ShootingInterval));
        return;
    }
    // A value of 4 gives an interval of 0.25 s and, when correlated, a start delay of 0.125 s.
    ShootingInterval = 1.0f / value;
    if (CorrelateStartShootingDelayWithInterval) StartShootDelay = 0.5f / value;
}

engine::Routine Weapon::FireLoop() {
    isShooting = false;
    // On a weapon's first run the stop time is still 0, so the wait is skipped. Once entered, it
    // sees the raised stop time from the next frame on and lasts until permission comes or a new
    // stop time passes.
    while (Now() < _stopShootingTime && !IsPermittedToShoot()) {
        co_await engine::EndOfFrame();
    }
    co_await engine::WaitSeconds(StartShootDelay);
    isShooting = true;
    int burstCounter = 0;
    for (;;) {
        if (Now() >= _stopShootingTime) {
            OnShootingEnd.Emit();
            co_return;
        }
        if (!IsPermittedToShoot()) {
            co_await engine::EndOfFrame();
            continue;
        }
        OpenFire();
        // Each half waits at least one frame, so an interval authored as 0 cannot spin the loop
        // inside one frame.
        float half = ShootingInterval * 0.5f;
        float elapsed = 0.0f;
        // With an interval of 0.1 and frames of 0.02 s, each half takes three frames (0.06 s). The
        // excess is not carried over, so the shots come 0.12 s apart.
        do {
            co_await engine::EndOfFrame();
            elapsed += engine::Time::DeltaTime();
        } while (elapsed < half);
        AfterFireCall();
        half = ShootingInterval * 0.5f;
        elapsed = 0.0f;
        do {
            co_await engine::EndOfFrame();
            elapsed += engine::Time::DeltaTime();
        } while (elapsed < half);
        if (shootingType == ShootingType::burst) {
            // The counter is tested before it is raised: with shotsPerBurst 3, shots one to three
            // bring it to 3 and the pause follows the fourth.
            if (burstCounter >= shotsPerBurst) {
                burstCounter = 0;
                elapsed = 0.0f;
                while (elapsed < burstCooldownDelay) {
                    co_await engine::EndOfFrame();
                    elapsed += engine::Time::DeltaTime();
                }
            } else {
                ++burstCounter;
            }
        }
    }
}
