/*
 * Carries a pooled projectile from launch to release. SetOrigin places it and resets the travelled
 * distance, Shoot raises the flight flags and takes the first step, and LateUpdate repeats
 * FlightStep while flying is set. The trajectory does the moving; FlightStep then measures
 * distance, refits the swept capsule and applies the far-mode and range limits. Surface, ocean and
 * unit hits, like running out of range, end in ProjectileFinished, except where the ocean is
 * ignored or the trajectory has its own plan for a surface.
 */
#include "game/weapons/projectiles/Projectile.h"

#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/effects/HitEffect.h"
#include "game/weapons/services/IEnemyUnit.h"

Projectile::Projectile() = default;
Projectile::~Projectile() = default;

void Projectile::SetTrajectory(std::unique_ptr<::ProjectileTrajectory> value) {
    trajectory = std::move(value);
    // The trajectory needs its projectile before the first step; Init binds it again for one that
    // was set before creation finished.
    if (trajectory) trajectory->SetProjectile(*this);
}

// Pool

void Projectile::OnCreated() {
    Init();
}

void Projectile::Init() {
    Owner().SetActive(false);
    if (trajectory) trajectory->SetProjectile(*this);
}

void Projectile::OnGet() {
    Owner().SetActive(true);
    // Undoes the previous weapon's multiplier. With InitialDamage 10 and a multiplier of 2, a
    // reused projectile would otherwise start from 20 and reach 40.
    CurrentDamage = InitialDamage;
}

void Projectile::OnReleased() {
    Owner().SetActive(false);
    // With both flags down, LateUpdate takes no step and no trajectory start is left over for the
    // next launch. CurrentDamage is left as it was until the next OnGet.
    flying = false;
    startPending = false;
}

void Projectile::Notify() {
    if (Pooler* pooler = Pooler::instance()) pooler->ReturnAsChild(Owner());
}

// Owner

void Projectile::SetWeapon(::Weapon* value) {
    weapon = engine::Handle<::Weapon>(value);
}

::Weapon* Projectile::Weapon() const {
    return weapon.Get();
}

Modules::Common::Scripts::IWarrior* Projectile::WarriorBelonged() const {
    const ::Weapon* firing = weapon.Get();
    return firing != nullptr ? firing->WarriorBelonged() : nullptr;
}

// Flight

void Projectile::SetOrigin(engine::Transform& spawn) {
    // Must be zero before FitSweptCollider below, which then shrinks the capsule to a bare tip
    // instead of keeping the last flight's tail.
    DistanceFromStartPos = 0.0f;
    OriginPositionTransform = engine::Handle<engine::Transform>(&spawn);
    OriginPosition = spawn.Position();
    const engine::Vector3 scale = spawn.LocalScale();
    // A spawn point scaled above 1 on x starts the flight 4 units further ahead. OriginPosition is
    // moved too, so range and the trigger guard count from the shifted point.
    if (scale.x > 1.0f) OriginPosition = OriginPosition + spawn.Forward() * 4.0f;
    GetTransform().SetLocalScale(scale);
    GetTransform().SetPositionAndRotation(OriginPosition, spawn.Rotation());
    FitSweptCollider();
}

void Projectile::Shoot() {
    flying = true;
    // Both flags have to be up before FlightStep: it starts the trajectory only if startPending is
    // set, and stops early if flying is not.
    startPending = true;
    FlightStep();
}

void Projectile::LateUpdate() {
    if (flying) FlightStep();
}

void Projectile::TrajectoryStarted() {
    // Set before the trajectory starts, so a speed the trajectory chooses in its own start is not
    // overwritten.
    CurrentSpeed = MaxSpeed;
    if (trajectory) trajectory->TrajectoryStarted();
}

void Projectile::EvaluateTrajectory() {
    if (trajectory) trajectory->EvaluateTrajectory(Rb.Get());
}

void Projectile::FlightStep() {
    if (startPending) {
        // Lowered first so the start runs once per launch.
        startPending = false;
        TrajectoryStarted();
    }
    EvaluateTrajectory();
    if (!flying) return; // a step may end the flight (a hit during the move)
    DistanceFromStartPos = engine::Vector3::Distance(GetTransform().Position(), OriginPosition);
    FitSweptCollider();
    // Takes effect from the next step, since this step's move is already done.
    if (HasFarMode && DistanceFromStartPos > FarModeDistance) CurrentSpeed = FarModeSpeed;
    if (DistanceFromStartPos > MaxDistanceFromPlayer) Lost();
}

void Projectile::FitSweptCollider() {
    engine::CapsuleCollider* capsule = sweptCollider.Get();
    if (capsule == nullptr) return;
    const float radius = capsule->Radius();
    // With sweptLength 20 and radius 0.5, a projectile 6 units out gets a tail of 6, a height of 7
    // and a centre at z -3. From 20 units on, the tail stays at 20 and the height at 21.
    const float tail = std::min(sweptLength, DistanceFromStartPos);
    const float height = tail + 2.0f * radius;
    if (capsule->Height() == height) return; // at its full length: nothing to change
    capsule->SetHeight(height);
    capsule->SetCenter({0.0f, 0.0f, -0.5f * tail});
}

void Projectile::Lost() {
    flying = false;
    if (ProjectileLostEffect.lostEffectType == ProjectileLostEffect::LostEffectType::DestroyAndHit)
        SpawnEffect(ProjectileLostEffect.hitEffectOnDestroy, GetTransform().Position(),
                    GetTransform().Rotation(), ProjectileLostEffect.lifeTime);
    ProjectileFinished();
}

void Projectile::ProjectileFinished() {
    flying = false;
    startPending = false;
    // When TimeToDie is zero the flight still stops, but no release is requested here.
    if (TimeToDie() != 0.0f) ReleaseToPool(0.0f);
}

void Projectile::SpawnEffect(const std::string& templateName, engine::Vector3 position,
                             engine::Quaternion rotation, float releaseTime) const {
    Pooler* pooler = Pooler::instance();
    // Without a pooler or a matching pooled effect nothing is shown, and the caller carries on
    // with ending the flight.
    if (pooler == nullptr) return;
    auto* effect = pooler->GetInstance<HitEffect>(templateName);
    if (effect == nullptr) return;
    effect->GetTransform().SetPositionAndRotation(position, rotation);
    effect->ReleaseToPool(releaseTime);
}

// Hits

void Projectile::OnTriggerEnter(engine::Collider& other) {
    // Measured from the current position, because DistanceFromStartPos is only refreshed after a
    // move. Squares are compared: 4 units gives 16, below 25, so the contact is ignored.
    if ((GetTransform().Position() - OriginPosition).SqrMagnitude() <
        TriggerGuardDistance * TriggerGuardDistance)
        return;
    // A projectile without a trajectory still reacts to triggers; one with a trajectory can opt
    // out.
    if (trajectory && !trajectory->ChecksForTriggerEnters) return;
    const engine::SceneObject& object = other.Owner();
    if (object.CompareTag(HARD_COLLIDER_TAG)) {
        OnHitSurface();
    } else if (object.CompareTag(OCEAN_TAG)) {
        OnHitOcean();
    }
}

void Projectile::OnHitOcean() {
    // Returns before the effect, so the projectile flies on through the water.
    if (ignoreOcean) return;
    if (HasOceanHitEffect)
        SpawnEffect(OceanHitEffectRef, GetTransform().Position(), engine::Quaternion::Identity(),
                    TimeToReleaseOceanHitEffect);
    ProjectileFinished();
}

void Projectile::OnHitSurface() {
    if (HasSurfaceHitEffect)
        SpawnEffect(SurfaceHitEffectRef, GetTransform().Position(), engine::Quaternion::Identity(),
                    TimeToReleaseSurfaceHitEffect);
    // The trajectory can raise this flag to keep the projectile in flight after the hit; without a
    // trajectory it stays false and the flight ends.
    bool hasTrajectoryPlan = false;
    if (trajectory) trajectory->OnHitSurface(hasTrajectoryPlan);
    if (!hasTrajectoryPlan) ProjectileFinished();
}

void Projectile::OnHitTarget(IEnemyUnit& unit, engine::Vector3 adjustedPosition) {
    if (HasTargetHitEffect) {
        if (Pooler* pooler = Pooler::instance()) {
            if (auto* effect = pooler->GetInstance<HitEffect>(TargetHitEffectRef)) {
                // Turns the effect to face back along the flight path, towards where the shot came
                // from.
                const engine::Quaternion lookBack =
                    engine::Quaternion::LookRotation(-GetTransform().Forward(), GetTransform().Up());
                effect->GetTransform().SetPositionAndRotation(adjustedPosition, lookBack);
                effect->WeaklySetDamageDealer(this);
                effect->InfectAircraftController(&unit);
                effect->ReleaseToPool(TimeToReleaseTargetHitEffect);
            }
        }
    }
    // Comes last because the effect's rotation is read from the projectile's transform. No damage
    // is applied here; the unit takes it after this call.
    ProjectileFinished();
}
