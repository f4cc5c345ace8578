/*
 * Drives a beam from three sides: the checker's callbacks record which collider and unit the beam
 * touches, RayRoutine fits the beam length and burn particle to that collider at each frame end,
 * and OpenFire damages the recorded unit. The record is cleared by StopShooting and when the last
 * collider leaves. InitWeapon must come before shooting, since it wires the callbacks and takes
 * the burn particle from the pool.
 */
#include "game/weapons/kinds/ContinuousLaser.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/effects/HitEffect.h"
#include "game/weapons/kinds/LaserChecker.h"

HitEffect* ContinuousLaser::BurnParticle() const {
    return _burnParticle.Get();
}

void ContinuousLaser::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    NonProjectileBasedWeapon::InitWeapon(warrior);
    LaserChecker* checker = laserChecker.Get();
    if (checker != nullptr) {
        _laserCheckerTransform = engine::Handle<engine::Transform>(&checker->GetTransform());
        checker->Init(layersToInteract);
        checker->SetLaserLength(0.0f);
        // The checker may outlive the laser: its callbacks resolve the laser each time.
        const engine::Handle<ContinuousLaser> self(this);
        checker->onEnterCollider = [self](engine::Collider& collider) {
            if (ContinuousLaser* laser = self.Get()) laser->OnColliderEntered(collider);
        };
        checker->onExitCollider = [](engine::Collider&) {};
        checker->onExitAllColliders = [self] {
            if (ContinuousLaser* laser = self.Get()) laser->OnAllCollidersExited();
        };
    }
    // Taken once and kept: a repeated InitWeapon with a live burn particle takes no second one.
    if (Pooler* pooler = Pooler::instance();
        pooler != nullptr && !_burnParticle && !laserHittingEffect.empty()) {
        HitEffect* burn = pooler->GetInstance<HitEffect>(laserHittingEffect);
        _burnParticle = engine::Handle<HitEffect>(burn);
        SetBurnParticleActive(false);
    }
}

void ContinuousLaser::StartShooting() {
    NonProjectileBasedWeapon::StartShooting();
    // Also serves OpenFire as the time of the last burn mark, so the first mark waits out the
    // cooldown too: start at 10.0 s with a cooldown of 0.5 s, and it comes on the first tick after
    // 10.5 s.
    _shootStartTime = engine::Time::TimeSinceStart();
    if (LaserChecker* checker = laserChecker.Get()) checker->SetLaserLength(laserMaxDistance, GrowDuration);
    StopRoutine(rayRoutine);
    rayRoutine = StartRoutine(RayRoutine());
}

void ContinuousLaser::StopShooting() {
    NonProjectileBasedWeapon::StopShooting();
    // Left running, the routine would find no collider and send the beam back to full length.
    StopRoutine(rayRoutine);
    SetBurnParticleActive(false);
    if (LaserChecker* checker = laserChecker.Get()) checker->SetLaserLength(0.0f, ShrinkDuration);
    _lastTriggeredCollider.Reset();
    DropUnitUnderBeam();
}

void ContinuousLaser::OpenFire() {
    NonProjectileBasedWeapon::OpenFire();
    const float now = engine::Time::TimeSinceStart();
    IEnemyUnit* unit = _hitInfo.aircraftController.Get();
    if (leavesHitEffectOnEnemy && unit != nullptr && now - _shootStartTime > hitEffectCoolDown) {
        if (const HitEffect* burn = _burnParticle.Get())
            unit->AddHitVisualEffect(onEnemyHitEffect, burn->GetTransform().Position());
        _shootStartTime = now;
    }
    // Resolved again after the call into the unit above; IsAlive is checked because a unit that
    // dies under the beam may still be recorded.
    unit = _hitInfo.aircraftController.Get();
    if (unit != nullptr && unit->IsAlive()) unit->DoDamage(damage * DamageMultiplier, this);
}

void ContinuousLaser::OnColliderEntered(engine::Collider& collider) {
    _lastTriggeredCollider = engine::Handle<engine::Collider>(&collider);
    IEnemyUnit* unit = collider.Owner().GetComponentInParent<IEnemyUnit>();
    // A dead unit counts as none, yet its collider, recorded above, still sets the beam length.
    if (unit != nullptr && !unit->IsAlive()) unit = nullptr;
    // The beam has moved on: the previous unit's later destruction must not be treated as a cut.
    if (shouldCutEnemies && _hitInfo.aircraftController.Get() != nullptr) unitDestroyed.Reset();
    _hitInfo.aircraftController = MonoRef<IEnemyUnit>(unit);
    if (unit == nullptr) return;
    if (shouldCutEnemies) {
        unitDestroyed = unit->SubscribeAircraftDestroyed([this, cut = MonoRef<IEnemyUnit>(unit)] {
            if (IEnemyUnit* wreck = cut.Get())
                wreck->ExternallyBroadcastAboutHardCollision(forceOnCutBodies, influenceRadiusOnCutBodies,
                                                             torqueForceOnCutBodies);
        });
    }
    _hitInfo.colliderThatWasHit = engine::Handle<engine::Collider>(&collider);
}

void ContinuousLaser::OnAllCollidersExited() {
    // Shrinking after StopShooting can also empty the volume; growing the beam then would undo the
    // shrink.
    if (IsShooting())
        if (LaserChecker* checker = laserChecker.Get())
            checker->SetLaserLength(laserMaxDistance, EaseDuration);
    SetBurnParticleActive(false);
    _lastTriggeredCollider.Reset();
    DropUnitUnderBeam();
}

void ContinuousLaser::DropUnitUnderBeam() {
    if (shouldCutEnemies) unitDestroyed.Reset();
    _hitInfo.aircraftController.Reset();
}

void ContinuousLaser::SetBurnParticleActive(bool active) {
    if (HitEffect* burn = _burnParticle.Get()) burn->Owner().SetActive(active);
}

engine::Routine ContinuousLaser::RayRoutine() {
    for (;;) {
        // Awaited before any continue, so no path loops without giving up the frame.
        co_await engine::EndOfFrame();
        LaserChecker* checker = laserChecker.Get();
        if (checker == nullptr) continue;
        engine::Collider* collider = _lastTriggeredCollider.Get();
        if (collider == nullptr) {
            checker->SetLaserLength(laserMaxDistance, EaseDuration);
            continue;
        }
        const engine::Transform& from = checker->GetTransform();
        const engine::Vector3 forward = from.Forward().Normalized();
        // Tests only the last entered collider; others in the way do not shorten the beam.
        const auto hit = collider->Raycast(engine::Ray{from.Position(), forward}, laserMaxDistance);
        HitEffect* burn = _burnParticle.Get();
        if (hit) {
            // The beam runs 3 units past the hit and the particle sits 2 short of it: a hit at
            // distance 10 gives length 13 and the particle at 8.
            const float length = engine::Vector3::Distance(from.Position(), hit->point) + 3.0f;
            checker->SetLaserLength(length);
            if (burn != nullptr) {
                burn->Owner().SetActive(true);
                burn->GetTransform().SetPosition(from.Position() + forward * (length - 5.0f));
            }
            if (_hitInfo.aircraftController.Get() != nullptr) onHit.Emit();
        } else if (burn != nullptr) {
            // The collider is still recorded but off the ray's line: the length stays, and the
            // particle moves 5 units back from its placement point.
            if (const engine::Transform* placement = burnParticlePlacement.Get())
                burn->GetTransform().SetPosition(placement->Position() - forward * 5.0f);
        }
    }
}
