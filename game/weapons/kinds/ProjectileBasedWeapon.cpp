/*
 * Fires pooled projectiles from each spawn point, in one of two ways. Without prewarming, OpenFire
 * takes, sets up and shoots a projectile per point at once. With it, Prewarm parks projectiles on
 * the points beforehand, OpenFire releases them, and LateUpdate counts down to the next Prewarm.
 * Both ways go through TakeProjectile, which yields nothing until CheckProjectileTemplate has
 * found the template registered.
 */
#include "game/weapons/kinds/ProjectileBasedWeapon.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/pools/Pooler.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileHomingTrajectory.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/services/WeaponServices.h"

void ProjectileBasedWeapon::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    Weapon::InitWeapon(warrior);
    // Equipped ammo replaces the authored projectile only at setting 0; without ammo, or with an
    // empty name, the authored one stays.
    if (Brevanta::Armory::ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt == 0) {
        const AmmoConfig* ammo = WeaponServices::EquippedAmmo().GetEquippedAmmoConfig();
        if (ammo != nullptr && !ammo->Projectile.empty()) projectileRef = ammo->Projectile;
    }
    // The order matters: the template name must be final before this check, and both steps below
    // get no projectile unless it passes.
    CheckProjectileTemplate();
    EnsureCheckerForHomingProjectile();
    if (prewarmProjectiles) Prewarm();
}

void ProjectileBasedWeapon::SetProjectileExternally(std::string projectileTemplate) {
    // Projectiles already waiting keep the old template until the next Prewarm;
    // TryToPrewarmProjectilesExternally swaps them sooner.
    projectileRef = std::move(projectileTemplate);
    CheckProjectileTemplate();
}

bool ProjectileBasedWeapon::CheckProjectileTemplate() {
    const engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
    // Cached, so shots neither look the template up again nor log the error each time.
    projectileTemplateKnown =
        scenes != nullptr && !projectileRef.empty() && scenes->HasTemplate(projectileRef);
    if (!projectileTemplateKnown)
        engine::Log::Error("Weapon " + Name() + ": projectile template '" + projectileRef +
                           "' is not registered; the weapon fires nothing");
    return projectileTemplateKnown;
}

void ProjectileBasedWeapon::EnsureCheckerForHomingProjectile() {
    // A weapon initialised again keeps its checker instead of gaining a second.
    if (GetComponent<ViewPortTargetsChecker>() != nullptr) return;
    Modules::Common::Scripts::IWarrior* warrior = WarriorBelonged();
    // A checker needs an owner to aim for; an owner-less weapon's homing shots fly straight.
    if (warrior == nullptr) return;
    Pooler* pooler = Pooler::instance();
    if (pooler == nullptr || !projectileTemplateKnown) return;
    // The template's trajectory is read off a pooled copy, which goes straight back.
    Projectile* probe = pooler->GetInstance<Projectile>(projectileRef);
    if (probe == nullptr) return;
    const bool homing =
        dynamic_cast<ProjectileHomingTrajectory*>(probe->ProjectileTrajectoryGetter()) != nullptr;
    probe->ReleaseToPool(0.0f);
    if (homing) Owner().AddComponent<ViewPortTargetsChecker>().Init(warrior);
}

Projectile* ProjectileBasedWeapon::TakeProjectile() {
    if (!projectileTemplateKnown) return nullptr;
    Pooler* pooler = Pooler::instance();
    if (pooler == nullptr) {
        engine::Log::Error("Weapon " + Name() + ": no pooler to take projectiles from");
        return nullptr;
    }
    Projectile* projectile = pooler->GetInstance<Projectile>(projectileRef);
    if (projectile == nullptr) return nullptr;
    projectile->SetWeapon(this);
    return projectile;
}

void ProjectileBasedWeapon::TryToPrewarmProjectilesExternally() {
    if (prewarmProjectiles && CheckProjectileTemplate()) Prewarm();
}

void ProjectileBasedWeapon::Prewarm() {
    // Also cancels a reload that LateUpdate is still counting down when Prewarm is called from
    // elsewhere.
    prewarmPending = false;
    // Projectiles still waiting from an earlier prewarm go back first: none is left orphaned.
    for (auto& waiting : _prewarmedProjectiles)
        if (Projectile* projectile = waiting.Get(); projectile != nullptr && projectile->TimeToDie() != 0.0f)
            projectile->ReleaseToPool(0.0f);
    _prewarmedProjectiles.clear();
    for (const auto& point : bulletSpawnPositions) {
        engine::Transform* spawn = point.Get();
        if (spawn == nullptr) continue;
        Projectile* projectile = TakeProjectile();
        if (projectile == nullptr) continue;
        // Parented to the spawn point so it follows the barrel until OpenFire detaches it.
        projectile->GetTransform().SetParent(spawn, true);
        // Scaled now, not at the shot: with damage 10 and multiplier 2 it waits at 20, and a later
        // change of the multiplier does not reach it.
        projectile->CurrentDamage *= DamageMultiplier;
        projectile->SetOrigin(*spawn);
        _prewarmedProjectiles.emplace_back(projectile);
    }
}

void ProjectileBasedWeapon::OpenFire() {
    Weapon::OpenFire();
    if (prewarmProjectiles) {
        for (auto& waiting : _prewarmedProjectiles) {
            Projectile* projectile = waiting.Get();
            if (projectile == nullptr) continue;
            projectile->GetTransform().SetParent(nullptr, true);
            projectile->Shoot();
        }
        // These have been shot; left in the list, they could be released by the next Prewarm while
        // in flight.
        _prewarmedProjectiles.clear();
        float delay = prewarmDelay;
        // Caps the wait at one shooting interval: a delay of 1.0 s with an interval of 0.4 s
        // becomes 0.4 s.
        if (prewarmDurationIsLimitedByInterval && delay > ShootingInterval) delay = ShootingInterval;
        // An earlier reload still due keeps its time (a shot that fired nothing does not put it off).
        if (!prewarmPending) {
            prewarmPending = true;
            prewarmDelayLeft = delay;
        }
        return;
    }
    for (const auto& point : bulletSpawnPositions) {
        engine::Transform* spawn = point.Get();
        if (spawn == nullptr) continue;
        Projectile* projectile = TakeProjectile();
        if (projectile == nullptr) continue;
        projectile->CurrentDamage *= DamageMultiplier;
        projectile->GetTransform().SetParent(nullptr, true);
        projectile->SetOrigin(*spawn);
        projectile->Shoot();
    }
}

void ProjectileBasedWeapon::LateUpdate() {
    if (!prewarmPending) return;
    prewarmDelayLeft -= engine::Time::DeltaTime();
    // A delay of 0 reloads on the next LateUpdate; Prewarm itself clears prewarmPending, which
    // ends the countdown.
    if (prewarmDelayLeft <= 0.0f) Prewarm();
}
