#pragma once

#include <string>
#include <vector>

#include "game/weapons/core/Weapon.h"

class Projectile;

// A weapon that fires pooled projectiles from its spawn points, one per point and shot;
// optionally it keeps loaded projectiles waiting, visible, at the points (prewarm).
class ProjectileBasedWeapon : public Weapon {
public:
    // Authored
    std::string projectileRef; // Projectile template fired
    std::vector<engine::Handle<engine::Transform>> bulletSpawnPositions;
    bool prewarmProjectiles = false;
    float prewarmDelay = 0.5f; // seconds from a shot to the next prewarm
    bool prewarmDurationIsLimitedByInterval = true;

    static constexpr auto Fields() {
        using P = ProjectileBasedWeapon;
        return engine::JsonFields<P>(
            "ProjectileBasedWeapon", engine::Field("projectileRef", &P::projectileRef),
            engine::Field("prewarmProjectiles", &P::prewarmProjectiles),
            engine::Field("prewarmDelay", &P::prewarmDelay),
            engine::Field("prewarmDurationIsLimitedByInterval", &P::prewarmDurationIsLimitedByInterval));
    }

    void InitWeapon(Modules::Common::Scripts::IWarrior* warriorBelonged) override;

    bool PrewarmsProjectiles() const { return prewarmProjectiles; }
    // Prewarms when prewarmProjectiles is set (the home base's displayed gun, not initialised).
    void TryToPrewarmProjectilesExternally();
    void SetProjectileExternally(std::string projectileTemplate);
    const std::string& GetProjectileRef() const { return projectileRef; }
    // Projectiles waiting at the spawn points.
    const std::vector<engine::Handle<Projectile>>& PrewarmedProjectiles() const {
        return _prewarmedProjectiles;
    }

    // Whether a reload (prewarm) is due after a shot.
    bool IsPrewarmPending() const { return prewarmPending; }

protected:
    void OpenFire() override;
    // Counts down the due reload after the frame's updates, so a reload due at the next shot is
    // ready before it.
    void LateUpdate() override;
    void Prewarm();

private:
    // A projectile from the pool for projectileRef, set up for this weapon; none without a pool.
    Projectile* TakeProjectile();
    void EnsureCheckerForHomingProjectile();
    // Whether projectileRef names a registered template; an unknown one is logged once and fires
    // nothing.
    bool CheckProjectileTemplate();

    std::vector<engine::Handle<Projectile>> _prewarmedProjectiles;
    bool projectileTemplateKnown = false;
    bool prewarmPending = false;
    float prewarmDelayLeft = 0.0f; // seconds of game time until the due prewarm
};
