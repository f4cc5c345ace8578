#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/combat/IWarriorItem.h"
#include "game/weapons/core/ShootPermissionConfig.h"
#include "game/weapons/core/WarriorRef.h"
#include "game/weapons/core/WeaponSystemSettings.h"

class WeaponSystemMuzzleFlash;

// Base of every gun on a gun model (WeaponWrapper). Inert until InitWeapon; between StartShooting
// and the end of its fire loop it fires.
//
// A gun owner passes its upgrade value (PassUpgradeValueExternally) and then calls InitWeapon
// with itself once per weapon, after creating the gun model and its WarriorItems list.
//
// The fire loop, one routine per firing run: an optional wait for the permission (only while a
// previous run's stop delay is still running), the start delay, then shot after shot: OpenFire,
// half an interval, AfterFireCall, half an interval (in burst mode a pause after every
// shotsPerBurst + 1 shots), each shot waiting for the fire permission. It ends by itself once
// game time passes the stop time set by StopShooting, raising OnShootingEnd; a run replaced by a
// new StartShooting ends silently.
class Weapon : public engine::Component, public Modules::Common::Scripts::IWarriorItem {
public:
    using ShootingType = WeaponSystemSettings::ShootingType;

    // Authored
    bool HasShootMuzzle = false;
    std::vector<engine::Handle<engine::Transform>> MuzzleFlashPositions; // one flash per entry
    std::string muzzleFlashRef;                                          // WeaponSystemMuzzleFlash template
    float DamageMultiplier = 1.0f;                        // multiplies every projectile's or tick's damage
    float StopShootDelay = 0.0f;                          // seconds of fire after StopShooting
    bool CorrelateStartShootingDelayWithInterval = false; // the upgrade value also sets StartShootDelay
    float StartShootDelay = 0.0f;                         // seconds before the first shot of a run
    float ShootingInterval = 0.1f;                        // seconds from one shot to the next; greater than 0
    ShootPermissionConfig shootPermissionConfig;
    ShootingType shootingType = ShootingType::continous;
    int shotsPerBurst = 0;
    float burstCooldownDelay = 0.2f; // seconds of pause after a burst

    static constexpr auto Fields() {
        return engine::JsonFields<Weapon>(
            "Weapon", engine::Field("HasShootMuzzle", &Weapon::HasShootMuzzle),
            engine::Field("muzzleFlashRef", &Weapon::muzzleFlashRef),
            engine::Field("DamageMultiplier", &Weapon::DamageMultiplier),
            engine::Field("StopShootDelay", &Weapon::StopShootDelay),
            engine::Field("CorrelateStartShootingDelayWithInterval",
                          &Weapon::CorrelateStartShootingDelayWithInterval),
            engine::Field("StartShootDelay", &Weapon::StartShootDelay),
            engine::Field("ShootingInterval", &Weapon::ShootingInterval),
            engine::Field("shootPermissionConfig", &Weapon::shootPermissionConfig),
            engine::Field("shootingType", &Weapon::shootingType),
            engine::Field("shotsPerBurst", &Weapon::shotsPerBurst),
            engine::Field("burstCooldownDelay", &Weapon::burstCooldownDelay));
    }

    // Owner
    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override { return warriorBelonged.Get(); }
    // Binds the owner (none for the helper turret's guns), creates the muzzle flashes and sets up
    // the fire permission.
    virtual void InitWeapon(Modules::Common::Scripts::IWarrior* warriorBelonged);

    // Firing
    // Starts a firing run (restarting a running one). Refused while the player's turret is dead
    // in a battle that has one in play.
    virtual void StartShooting();
    // Firing goes on for StopShootDelay seconds, then the loop ends by itself.
    virtual void StopShooting();
    // True from the end of the start delay until StopShooting or the next StartShooting.
    bool IsShooting() const { return isShooting; }
    bool IsFireLoopRunning() const { return fireLoop.IsRunning(); }

    // Upgrade: the interval becomes 1 / value (and the start delay 0.5 / value when correlated).
    // A value of 0 or less is refused with a warning and the last interval is kept.
    void PassUpgradeValueExternally(float value);

    // Events
    engine::Signal<> OnShootingStarted; // each StartShooting that is not refused
    engine::Signal<> OnShootingEnd;     // the fire loop ended by itself
    engine::Signal<> OnOpenFire;        // each shot

    const std::vector<engine::Handle<WeaponSystemMuzzleFlash>>& MuzzleFlashes() const {
        return muzzleFlashes;
    }
    void ShowMuzzleFlashes();
    void HideMuzzleFlashes();

protected:
    // A shot: raises OnOpenFire. Kinds fire and call the base first.
    virtual void OpenFire();
    // Half an interval after each shot; kinds end the shot's visuals here.
    virtual void AfterFireCall() {}

    bool isShooting = false;

private:
    engine::Routine FireLoop();
    bool IsPermittedToShoot() const { return shootPermissionConfig.GetShootPermission(); }
    void CreateMuzzleFlashes();

    WarriorRef warriorBelonged;
    float _stopShootingTime = 0.0f; // game time after which the fire loop ends
    engine::RoutineHandle fireLoop;
    std::vector<engine::Handle<WeaponSystemMuzzleFlash>> muzzleFlashes;
};
