#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/core/combat/IWeaponItem.h"
#include "game/core/pools/IPoolable.h"
#include "game/weapons/projectiles/ProjectileLostEffect.h"
#include "game/weapons/projectiles/ProjectileTrajectory.h"

namespace engine {
class Rigidbody;
class Collider;
class CapsuleCollider;
} // namespace engine
class IEnemyUnit;
class Weapon;

// What a projectile weapon fires: a pooled object (tag "bullet") that flies along its trajectory
// from the weapon's spawn point, reacts to hard surfaces and the ocean, is told by an enemy unit
// that it hit it, and is lost once it is MaxDistanceFromPlayer from its origin. It comes from the
// keyed pool and goes back to it; it is never destroyed during a battle.
//
// A weapon takes it from the pool (GetInstance by template name), SetWeapon, multiplies
// CurrentDamage by its DamageMultiplier, SetOrigin(spawn point) and Shoot. A unit whose trigger
// it enters calls OnHitTarget(unit, point) and then takes CurrentDamage with the projectile as
// the dealer.
//
// Flight runs in LateUpdate, the first step at once inside Shoot, so firing creates nothing.
class Projectile : public engine::Component,
                   public IPoolable,
                   public Modules::Common::Scripts::IDamageDealer,
                   public Modules::Common::Scripts::IWeaponItem {
public:
    static constexpr const char* HARD_COLLIDER_TAG = "hardCollider";
    static constexpr const char* OCEAN_TAG = "ocean";
    static constexpr const char* Tag = "bullet";
    static constexpr float TriggerGuardDistance = 5.0f; // no reaction this close to the origin

    Projectile();
    ~Projectile() override;

    // Authored
    engine::Handle<engine::Rigidbody> Rb;
    float MaxSpeed = 580.0f;
    bool HasFarMode = false;
    float FarModeDistance = 0.0f;
    float FarModeSpeed = 90.0f;
    float InitialDamage = 0.0f;
    float MaxDistanceFromPlayer = 800.0f;
    ::ProjectileLostEffect ProjectileLostEffect;
    bool ignoreOcean = false;
    bool HasTargetHitEffect = false;
    std::string TargetHitEffectRef;
    float TimeToReleaseTargetHitEffect = 1.5f;
    bool HasSurfaceHitEffect = false;
    std::string SurfaceHitEffectRef;
    float TimeToReleaseSurfaceHitEffect = 1.5f;
    bool HasOceanHitEffect = false;
    std::string OceanHitEffectRef;
    float TimeToReleaseOceanHitEffect = 1.5f;
    int initalCapacity = 10;
    int maxAmount = 400;
    // A trigger capsule along the flight whose tail trails the tip by up to sweptLength units
    // (never back past the origin), so that contacts are found between physics steps at speed.
    engine::Handle<engine::CapsuleCollider> sweptCollider;
    float sweptLength = 0.0f;

    static constexpr auto Fields() {
        using P = Projectile;
        return engine::JsonFields<P>(
            "Projectile", engine::Field("MaxSpeed", &P::MaxSpeed),
            engine::Field("HasFarMode", &P::HasFarMode),
            engine::Field("FarModeDistance", &P::FarModeDistance),
            engine::Field("FarModeSpeed", &P::FarModeSpeed),
            engine::Field("InitialDamage", &P::InitialDamage),
            engine::Field("MaxDistanceFromPlayer", &P::MaxDistanceFromPlayer),
            engine::Field("ProjectileLostEffect", &P::ProjectileLostEffect),
            engine::Field("ignoreOcean", &P::ignoreOcean),
            engine::Field("HasTargetHitEffect", &P::HasTargetHitEffect),
            engine::Field("TargetHitEffectRef", &P::TargetHitEffectRef),
            engine::Field("TimeToReleaseTargetHitEffect", &P::TimeToReleaseTargetHitEffect),
            engine::Field("HasSurfaceHitEffect", &P::HasSurfaceHitEffect),
            engine::Field("SurfaceHitEffectRef", &P::SurfaceHitEffectRef),
            engine::Field("TimeToReleaseSurfaceHitEffect", &P::TimeToReleaseSurfaceHitEffect),
            engine::Field("HasOceanHitEffect", &P::HasOceanHitEffect),
            engine::Field("OceanHitEffectRef", &P::OceanHitEffectRef),
            engine::Field("TimeToReleaseOceanHitEffect", &P::TimeToReleaseOceanHitEffect),
            engine::Field("initalCapacity", &P::initalCapacity), engine::Field("maxAmount", &P::maxAmount),
            engine::Field("sweptLength", &P::sweptLength));
    }

    // The trajectory (built with the template); the projectile owns it.
    void SetTrajectory(std::unique_ptr<::ProjectileTrajectory> trajectory);
    ::ProjectileTrajectory* ProjectileTrajectoryGetter() const { return trajectory.get(); }

    // Run-time
    float CurrentDamage = 0.0f;

    // Pool
    int InitalCapacity() const override { return initalCapacity; }
    int MaxAmount() const override { return maxAmount; }
    const std::string& Key() const override { return key; }
    void SetKey(std::string value) override { key = std::move(value); }
    float TimeToDie() const override { return timeToDie; }
    void SetTimeToDie(float value) override { timeToDie = value; }
    void OnGet() override;
    void OnReleased() override;
    void OnCreated() override;
    void Notify() override;

    // Owner
    void SetWeapon(::Weapon* weapon);
    ::Weapon* Weapon() const override;
    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override;

    // Flight
    virtual void SetOrigin(engine::Transform& spawn);
    virtual void Shoot();
    bool IsFlying() const { return flying; }
    float CurrentSpeedGetter() const { return CurrentSpeed; }
    void SetSpeed(float speed) { CurrentSpeed = speed; }
    float DistanceFromStartPosGetter() const { return DistanceFromStartPos; }
    engine::Vector3 OriginPositionGetter() const { return OriginPosition; }

    // Hits
    virtual void OnHitTarget(IEnemyUnit& unit, engine::Vector3 adjustedPosition);
    virtual void OnHitSurface();
    virtual void OnHitOcean();
    // Stops the flight and goes back to the pool at once.
    void ProjectileFinished();

protected:
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void Init();
    virtual void EvaluateTrajectory();
    virtual void TrajectoryStarted();
    // One flight step; the first one starts the trajectory.
    void FlightStep();

    std::string key;
    float timeToDie = 0.0f;
    float CurrentSpeed = 0.0f;
    float DistanceFromStartPos = 0.0f;
    engine::Handle<engine::Transform> OriginPositionTransform;
    engine::Vector3 OriginPosition;

private:
    // A pooled effect at the position and rotation, released after `releaseTime` seconds.
    void SpawnEffect(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                     float releaseTime) const;
    void Lost();
    void FitSweptCollider();

    std::unique_ptr<::ProjectileTrajectory> trajectory;
    engine::Handle<::Weapon> weapon;
    bool flying = false;
    bool startPending = false; // the next flight step starts the trajectory
};
