/*
 * Drives the gun through three routines: firing, barrel spin and the search for tracking targets.
 * StartShooting starts the first two, while StopShooting mostly just sets a stop time that the
 * fire routine checks before each round. The fire routine sets up pooled bullets and switches
 * sounds, light and flashes; recoil is stepped in Update and haptic pulses in FixedUpdate, both
 * outside the routine. InitGun comes first, as it creates the flashes and finds the haptic manager
 * that firing uses.
 */
#include "game/weapons/legacy/GunController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/combat/ITargetable.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/BarrelMotion.h"
#include "game/weapons/core/WeaponSystemMuzzleFlash.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/services/IPlayerTurretState.h"
#include "game/weapons/services/WeaponServices.h"
#include "game/weapons/sound/GunAudioController.h"
#include "game/weapons/sound/WeaponFeedback.h"

using Modules::Common::Scripts::ITargetable;

namespace {

// Later than any game time, so the fire routine's stop check stays false until StopShooting sets a
// real time.
constexpr float NeverStops = std::numeric_limits<float>::max();

float Now() {
    return engine::Time::TimeSinceStart();
}

} // namespace

// Set-up

void GunController::InitGun() {
    // The flashes must exist before SetAmmoType, which hands the ammunition's material to the
    // flashes present at that moment.
    currentBulletType = BulletTypes::defaultBullet;
    hapticManager = engine::Handle<HapticManager>(WeaponFeedback::FindHapticManager());
    CreateMuzzleFlashes();
    SetAmmoType(WeaponServices::EquippedAmmo().GetEquippedAmmoConfig());
    StopRoutine(spinRoutine);
}

void GunController::CreateMuzzleFlashes() {
    // A gun initialised again gets fresh flashes; the old ones go.
    WeaponSystemMuzzleFlash::ReplaceFlashes(muzzleFlashRef, muzzleFlashTransforms, muzzleFlashes);
}

void GunController::SetAmmoType(const AmmoConfig* config) {
    currentAmmoConfig = engine::Handle<const AmmoConfig>(config);
    // Without a config the flashes keep the material they have.
    if (config == nullptr) return;
    for (auto& flash : muzzleFlashes)
        if (WeaponSystemMuzzleFlash* f = flash.Get()) f->SetMaterial(*config);
}

const AmmoConfig* GunController::CurrentAmmoConfig() const {
    return currentAmmoConfig.Get();
}

void GunController::SetBulletType(BulletTypes type) {
    currentBulletType = type;
    if (type != BulletTypes::tracking) return;
    // Ends a check that is already running, so that repeated calls do not leave several rebuilding
    // the same list.
    StopRoutine(viewCheckRoutine);
    viewCheckRoutine = StartRoutine(ViewCheckRoutine());
}

void GunController::ToggleArmor(bool on) {
    if (engine::SceneObject* armor = armorContainer.Get()) armor->SetActive(on);
}

// Damage

void GunController::SetGunDamageMultiplier(float multiplier) {
    // Replaces the multiplier rather than compounding it. The total is recomputed by each of the
    // three damage setters, so they can be called in any order.
    damageMultiplier = multiplier;
    bulletTotalDamage = ammoDamage * damageMultiplier;
}

void GunController::SetAmmoDamage(float value) {
    ammoDamage = value;
    bulletTotalDamage = damageMultiplier * ammoDamage;
}

void GunController::ApplyMoreDamageBooster(float multiplier) {
    // Boosters compound in ammoDamage: 10 with a gun multiplier of 1.5 totals 15, one booster of 2
    // makes it 30, a second 60. A later SetAmmoDamage replaces the boosted value.
    ammoDamage *= multiplier;
    bulletTotalDamage = ammoDamage * damageMultiplier;
}

// Firing

void GunController::StartShooting() {
    if (!WeaponServices::PlayerTurret().IsAlive()) return;
    isShooting = false;
    canStartMidSound = true;
    // The fire routine's first step runs here and may set the spin's target before the spin
    // starts from it.
    StartShootingRoutine();
    StopRoutine(spinRoutine);
    spinRoutine = StartRoutine(SpinRoutine());
    // Clears the stop time of the previous burst of fire; otherwise the routine would end at its
    // first check after the start delay.
    stopShootingTime = NeverStops;
    if (MissileSystemManager* missiles = MissileSystemManager::Instance())
        missiles->StartShootingButtonFill();
}

void GunController::StopShooting() {
    // Firing goes on for the delay: a stop at 10.0 s with a delay of 0.3 s ends it at the first
    // check from 10.3 s on. The check comes once per round, so the end can lag by a shooting
    // interval, or by a burst cooldown.
    stopShootingTime = Now() + stopShootDelay;
    if (isShooting) {
        // Keeps the middle sound from starting over the end sound while the last rounds are still
        // being fired.
        canStartMidSound = false;
        if (SpinsWhileFiring())
            if (GunAudioController* audio = gunAudioController.Get()) audio->PlayCannonEndSound();
    } else {
        // Still in the start delay: the gun stops at once, without an end sound.
        StopShootingRoutine();
        StopShootingEffects();
    }
    if (MissileSystemManager* missiles = MissileSystemManager::Instance()) missiles->StopShootingButtonFill();
}

// Replaces a running fire routine, so there is one at most. Unlike StartShooting, it leaves the
// stop time and the spin routine alone.
void GunController::StartShootingRoutine() {
    StopRoutine(fireRoutine);
    fireRoutine = StartRoutine(FireRoutine());
}

// Cancels the routine wherever it waits, without its own ending. Light, pulses and flashes are
// switched off by StopShootingEffects, which StopShooting calls right after this.
void GunController::StopShootingRoutine() {
    StopRoutine(fireRoutine);
}

void GunController::StopShootingEffects() {
    isShooting = false;
    SetMuzzleLight(false);
    // The rest undoes what FireRoutine starts for a spinning gun only. A linear gun hides its
    // flashes within each round.
    if (!SpinsWhileFiring()) return;
    // Only the target changes; the spin routine keeps running and takes the barrels to the new
    // speed.
    targetRotationSpeed = 0.0f;
    hapticStream.Stop();
    HideMuzzleFlashes();
}

engine::Routine GunController::FireRoutine() {
    isShooting = false;
    if (SpinsWhileFiring()) {
        targetRotationSpeed = cannonRotationSpeed;
        if (hapticsAvailable) hapticStream.Start(hapticInterval, hapticManager.Get());
        if (GunAudioController* audio = gunAudioController.Get()) audio->PlayCannonStartSound();
        ShowMuzzleFlashes();
    }
    // Everything above happens as soon as firing is requested, so spin, start sound, pulses and
    // flashes lead the first bullet by this delay. isShooting turns true only afterwards, which is
    // how StopShooting recognises a stop during the delay.
    co_await engine::WaitSeconds(startShootDelay);
    SetMuzzleLight(true);
    isShooting = true;
    bool midSoundStarted = false;
    const float startTime = Now();
    int burstCounter = 0;
    for (;;) {
        if (Now() >= stopShootingTime) {
            StopShootingEffects();
            co_return;
        }
        // One bullet for each spawn point that still exists, all in the same frame.
        for (auto& spawn : bulletSpawnTransforms)
            if (engine::Transform* s = spawn.Get()) FireBullet(*s);
        GunAudioController* audio = gunAudioController.Get();
        if (cannonMovementType == CannonMovementType::linear) {
            LinearRecoil();
            if (audio != nullptr) {
                if (isShotGunSound) {
                    audio->PlayShotgunSound();
                } else {
                    audio->PlaySingleShotSound();
                }
            }
            WeaponFeedback::ShootPulse(hapticManager.Get());
            // A rotating gun gets its middle sound once per run of the routine, at the first round
            // more than cannonMidSoundTime after the start delay ended.
            ShowMuzzleFlashes();
        } else if (!midSoundStarted && Now() - startTime > cannonMidSoundTime && canStartMidSound &&
                   shootingType == ShootingType::continous) {
            if (audio != nullptr) audio->PlayCannonMidSound();
            midSoundStarted = true;
        }
        if (shootingType == ShootingType::burst && audio != nullptr) audio->PlaySingleShotSound();

        SetMuzzleLightIntensity(FiringLightIntensity);
        // Each half waits at least one frame, so an interval of 0 (or a booster that brings it
        // there) cannot spin the routine inside one frame.
        float elapsed = 0.0f;
        // Time is counted in whole frames and the excess is dropped. With an interval of 0.1 s and
        // frames of 0.02 s, each half needs three frames to reach 0.05 s, so rounds come every
        // 0.12 s.
        do {
            co_await engine::EndOfFrame();
            elapsed += engine::Time::DeltaTime();
        } while (elapsed < shootingInterval * 0.5f);
        SetMuzzleLightIntensity(RestingLightIntensity);
        if (cannonMovementType == CannonMovementType::linear) HideMuzzleFlashes();
        elapsed = 0.0f;
        do {
            co_await engine::EndOfFrame();
            elapsed += engine::Time::DeltaTime();
        } while (elapsed < shootingInterval * 0.5f);

        if (shootingType == ShootingType::burst) {
            if (burstCounter >= bulletsPerBurst) {
                burstCounter = 0;
                elapsed = 0.0f;
                // Tested before waiting, unlike the halves above: those have already given up a
                // frame, so a cooldown of 0 adds none.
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

// Takes an inactive copy, sets it up completely and activates it last. A missing pooler is an
// error, whereas a pool with no copy to give just skips this bullet.
void GunController::FireBullet(engine::Transform& spawn) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    engine::Require(pooler != nullptr, "GunController: no legacy object pooler to take bullets from");
    AbstractPoolableObject* pooled = pooler->GetPooledObject(PoolType::BulletController);
    if (pooled == nullptr) return; // an empty queue that may not grow: logged by the pool
    auto* bullet = dynamic_cast<BulletController*>(pooled);
    if (bullet == nullptr) {
        // The copy goes back before the throw, so the pool does not lose it.
        pooler->SendBackPooledObject(PoolType::BulletController, *pooled);
        throw std::logic_error("GunController: the legacy pool's BulletController copies (" + pooled->Name() +
                               ") are no BulletController");
    }
    // Removes what the trail still holds from the copy's previous flight.
    bullet->ClearTrail();
    bullet->SetBulletType(currentBulletType);
    // The first target in the list is the one nearest the line of sight. With none in view the
    // target is cleared, so a reused copy does not chase its old one and flies straight.
    if (currentBulletType == BulletTypes::tracking)
        bullet->SetBulletTargetTransform(currentViewportAvailableTargets.empty()
                                             ? nullptr
                                             : currentViewportAvailableTargets.front().Get());
    bullet->SetSpeed(currentBulletSpeed);
    // This also decides whether the bullet grows in flight: a spawn scale of 0.5 with a size
    // multiplier of 2 gives 1.0, which still grows, while a multiplier of 3 gives 1.5, which does
    // not.
    bullet->SetLocalScale(spawn.LocalScale() * bulletSizeMultiplier);
    bullet->SetOrigin(spawn);
    bullet->SetBulletDamage(bulletTotalDamage);
    bullet->GetTransform().SetPositionAndRotation(spawn.Position(), spawn.Rotation());
    // Must stay last: activation runs the bullet's first step, which reads the speed and pose set
    // above.
    bullet->OnObjectCreated();
}

// Barrels, light and flashes

void GunController::LinearRecoil() {
    BarrelMotion::StartRecoil(cannonTransforms, recoilElapsed);
}

void GunController::Update() {
    // Stepped here rather than in the fire routine, so a barrel finishes its 0.1 s back and 0.1 s
    // forward even if firing ends in between.
    BarrelMotion::StepRecoil(cannonTransforms, recoilElapsed, engine::Time::DeltaTime(), RecoilLegDuration,
                             RecoilDistance);
}

engine::Routine GunController::SpinRoutine() {
    // Starts at the target speed with no run-up. StartShooting therefore starts the fire routine
    // first, as that sets the target.
    currentRotationSpeed = targetRotationSpeed;
    for (;;) {
        co_await engine::EndOfFrame();
        BarrelMotion::StepSpin(cannonTransforms, currentRotationSpeed, targetRotationSpeed,
                               cannonRotationInertia, engine::Time::DeltaTime());
    }
}

void GunController::FixedUpdate() {
    // The pulse interval is counted in physics steps, hence FixedUpdate.
    hapticStream.FixedStep();
}

void GunController::OnDisable() {
    hapticStream.Stop();
}

void GunController::SetMuzzleLight(bool on) {
    if (engine::Light* light = muzzleLight.Get()) light->SetEnabled(on);
}

void GunController::SetMuzzleLightIntensity(float intensity) {
    if (engine::Light* light = muzzleLight.Get()) light->SetIntensity(intensity);
}

void GunController::ShowMuzzleFlashes() {
    for (auto& flash : muzzleFlashes)
        if (WeaponSystemMuzzleFlash* f = flash.Get()) f->Show();
}

void GunController::HideMuzzleFlashes() {
    for (auto& flash : muzzleFlashes)
        if (WeaponSystemMuzzleFlash* f = flash.Get()) f->Hide();
}

// View check

engine::Routine GunController::ViewCheckRoutine() {
    float timer = 0.0f;
    for (;;) {
        co_await engine::EndOfFrame();
        // The frame that rebuilds adds no time. With frames of 0.02 s, one frame fills the timer
        // and the next rebuilds, so the list is renewed every second frame.
        if (timer < ViewCheckInterval) {
            timer += engine::Time::DeltaTime();
        } else {
            timer = 0.0f;
            RefreshViewportTargets();
        }
    }
}

void GunController::RefreshViewportTargets() {
    // Cleared before the early return, so that losing the turret empties the list instead of
    // leaving old targets in it.
    currentViewportAvailableTargets.clear();
    const engine::Vector3 look = WeaponServices::PlayerTurret().GetLookDirection();
    // Without a turret there is no line of sight, and nothing is in view.
    if (look.SqrMagnitude() == 0.0f) return;
    candidates.clear();
    WeaponServices::TargetSource().GetAliveAircrafts(candidates);
    const engine::Vector3 origin = GetTransform().Position();
    scored.clear();
    for (ITargetable* target : candidates) {
        const engine::Component* mono = target != nullptr ? target->Mono() : nullptr;
        if (mono == nullptr) continue;
        // The angle is taken at the gun's position against the turret's look direction. A unit 100
        // ahead and 10 to the side is at about 5.7 degrees and counts as in view; at 20 to the
        // side it is at about 11.3 and does not.
        const float angle = engine::Vector3::Angle(look, mono->GetTransform().Position() - origin);
        if (angle < ViewportAngle) scored.push_back({angle, target});
    }
    // Smallest angle first, because FireBullet takes the front entry.
    std::sort(scored.begin(), scored.end(),
              [](const Scored& a, const Scored& b) { return a.angle < b.angle; });
    // The scratch lists hold raw pointers that are used only within this call; the kept list wraps
    // them in TargetRef, so a unit destroyed later reads as none.
    for (const Scored& s : scored)
        currentViewportAvailableTargets.emplace_back(s.target);
}
