#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/weapons/core/WarriorRef.h"
#include "game/weapons/core/WeaponSystemSettings.h"
#include "game/weapons/legacy/BulletController.h"
#include "game/weapons/sound/HapticPulseStream.h"

namespace engine {
class Light;
}
class AmmoConfig;
class GunAudioController;
class HapticManager;
class WeaponSystemMuzzleFlash;

// The older, self-contained gun: one component with its own fire loop (bursts included), barrel
// spin or linear recoil, muzzle light and flashes, start, middle and end sounds through its
// GunAudioController, pulses, boosters, and bullets from the legacy pool (BulletController) that
// may track the unit nearest the turret's line of sight. Nothing in the game calls it.
//
// Idle until StartShooting; it fires until the stop time that StopShooting sets has passed (at
// once when stopped during the start delay). It has no fire permission of its own. The spin runs
// from the first StartShooting until InitGun.
class GunController : public engine::Component {
public:
    using CannonMovementType = WeaponSystemSettings::CannonMovementType;
    using ShootingType = WeaponSystemSettings::ShootingType;

    static constexpr float RecoilDistance = 0.5f;    // local z a barrel goes back by
    static constexpr float RecoilLegDuration = 0.1f; // seconds back, and as long forward again
    static constexpr float FiringLightIntensity = 6.0f;
    static constexpr float RestingLightIntensity = 5.0f;
    static constexpr float ViewportAngle = 10.0f;     // degrees from the turret's look direction
    static constexpr float ViewCheckInterval = 0.01f; // seconds of frame time between rebuilds

    // Authored
    std::vector<engine::Handle<engine::Transform>> cannonTransforms; // barrels
    std::vector<engine::Handle<engine::Transform>> bulletSpawnTransforms;
    std::vector<engine::Handle<engine::Transform>> muzzleFlashTransforms;
    CannonMovementType cannonMovementType = CannonMovementType::rotating;
    std::string muzzleFlashRef; // WeaponSystemMuzzleFlash template
    engine::Handle<engine::Light> muzzleLight;
    float hapticInterval = 0.0f; // physics steps between pulses
    float stopShootDelay = 0.0f; // seconds
    float startShootDelay = 0.0f;
    float shootingInterval = 0.1f;
    float cannonMidSoundTime = 0.0f;    // seconds of fire before the middle sound
    float cannonRotationSpeed = 0.0f;   // degrees per second
    float cannonRotationInertia = 1.0f; // per second
    engine::Handle<GunAudioController> gunAudioController;
    engine::Handle<engine::SceneObject> armorContainer;

    static constexpr auto Fields() {
        using G = GunController;
        return engine::JsonFields<G>("GunController",
                                     engine::Field("cannonMovementType", &G::cannonMovementType),
                                     engine::Field("muzzleFlashRef", &G::muzzleFlashRef),
                                     engine::Field("hapticInterval", &G::hapticInterval),
                                     engine::Field("stopShootDelay", &G::stopShootDelay),
                                     engine::Field("startShootDelay", &G::startShootDelay),
                                     engine::Field("shootingInterval", &G::shootingInterval),
                                     engine::Field("cannonMidSoundTime", &G::cannonMidSoundTime),
                                     engine::Field("cannonRotationSpeed", &G::cannonRotationSpeed),
                                     engine::Field("cannonRotationInertia", &G::cannonRotationInertia));
    }

    // Set-up
    // Default bullets, fresh muzzle flashes (earlier ones go), the equipped ammunition card's
    // config, the spin stopped.
    void InitGun();
    void SetAmmoType(const AmmoConfig* config);
    // Tracking bullets (re)start the view check that picks their targets.
    void SetBulletType(BulletTypes type);
    void ToggleArmor(bool on);
    void SetHapticsAvailability(bool available) { hapticsAvailable = available; }

    // Tuning
    void SetShootingInterval(float value) { shootingInterval = value; }
    void ApplyFireRateBooster(float multiplier) { shootingInterval *= multiplier; }
    void UpdateBulletSpeed(float value) { currentBulletSpeed = value; }
    void ApplyFasterBulletBooster(float multiplier) { currentBulletSpeed *= multiplier; }
    void ApplyBulletSizeBooster(float multiplier) { bulletSizeMultiplier = multiplier; }
    void SetIsShotgunSound(bool value) { isShotGunSound = value; }
    void SetBulletsPerBurst(int count) { bulletsPerBurst = count; }
    void SetBurstCooldownDelay(float seconds) { burstCooldownDelay = seconds; }
    void SetShootingType(ShootingType type) { shootingType = type; }

    // Damage
    void SetGunDamageMultiplier(float multiplier);
    void SetAmmoDamage(float value);
    void ApplyMoreDamageBooster(float multiplier);
    float GetBulletDamage() const { return bulletTotalDamage; }

    // Firing
    // Refused while the player's turret is not alive.
    void StartShooting();
    void StopShooting();
    void StartShootingRoutine();
    void StopShootingRoutine();
    void StartCannonRotation() { targetRotationSpeed = cannonRotationSpeed; }
    void StopCannonRotation() { targetRotationSpeed = 0.0f; }

    // State
    bool IsShooting() const { return isShooting; }
    bool IsFireRoutineRunning() const { return fireRoutine.IsRunning(); }
    bool IsSpinning() const { return spinRoutine.IsRunning(); }
    bool IsPulsing() const { return hapticStream.IsRunning(); }
    float CurrentRotationSpeed() const { return currentRotationSpeed; }
    float TargetRotationSpeed() const { return targetRotationSpeed; }
    float CurrentBulletSpeed() const { return currentBulletSpeed; }
    float ShootingInterval() const { return shootingInterval; }
    float BulletSizeMultiplier() const { return bulletSizeMultiplier; }
    BulletTypes CurrentBulletType() const { return currentBulletType; }
    const AmmoConfig* CurrentAmmoConfig() const;
    const std::vector<engine::Handle<WeaponSystemMuzzleFlash>>& MuzzleFlashes() const {
        return muzzleFlashes;
    }
    // The units in view, best first; held by handle, so a destroyed one reads as none.
    const std::vector<TargetRef>& ViewportTargets() const { return currentViewportAvailableTargets; }
    // Rebuilds the in-view list now (the view check calls it).
    void RefreshViewportTargets();

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    bool SpinsWhileFiring() const {
        return cannonMovementType == CannonMovementType::rotating && shootingType == ShootingType::continous;
    }
    void StopShootingEffects();
    void FireBullet(engine::Transform& spawn);
    void LinearRecoil();
    void SetMuzzleLight(bool on);
    void SetMuzzleLightIntensity(float intensity);
    void ShowMuzzleFlashes();
    void HideMuzzleFlashes();
    void CreateMuzzleFlashes();
    engine::Routine FireRoutine();
    engine::Routine SpinRoutine();
    engine::Routine ViewCheckRoutine();

    // Run-time
    float currentBulletSpeed = 0.0f;
    bool isShooting = false;
    bool canStartMidSound = false;
    float stopShootingTime = 0.0f; // game time after which the fire routine ends
    float targetRotationSpeed = 0.0f;
    float currentRotationSpeed = 0.0f;
    engine::Handle<const AmmoConfig> currentAmmoConfig;
    float damageMultiplier = 1.0f;
    float ammoDamage = 0.0f;
    float bulletTotalDamage = 0.0f;
    ShootingType shootingType = ShootingType::continous;
    int bulletsPerBurst = 0;
    float burstCooldownDelay = 0.0f;
    bool isShotGunSound = false;
    float bulletSizeMultiplier = 1.0f;
    std::vector<engine::Handle<WeaponSystemMuzzleFlash>> muzzleFlashes;
    BulletTypes currentBulletType = BulletTypes::defaultBullet;
    bool hapticsAvailable = false;
    std::vector<TargetRef> currentViewportAvailableTargets;

    engine::RoutineHandle fireRoutine;
    engine::RoutineHandle spinRoutine;
    engine::RoutineHandle viewCheckRoutine;
    HapticPulseStream hapticStream{0.0f};
    engine::Handle<HapticManager> hapticManager; // found by InitGun
    float recoilElapsed = -1.0f;                 // seconds into the running recoil; below 0 when none
    // Scratch lists of the view check, kept with their capacity.
    struct Scored {
        float angle = 0.0f;
        Modules::Common::Scripts::ITargetable* target = nullptr;
    };
    std::vector<Modules::Common::Scripts::ITargetable*> candidates;
    std::vector<Scored> scored;
};
