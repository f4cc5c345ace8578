/*
 * Steers one rocket from launch to explosion. The launcher configures it first, because the flight
 * routine begun by Start reads the speed and the target as it sets off. That routine moves the
 * rocket once per physics step and ends in RocketReached, which an enemy unit's contact also
 * calls. What has to outlast the rocket, such as its explosion and its trail, is placed under the
 * missile system's object.
 */
#include "game/weapons/missiles/SelfGuidedRocketController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Tweens.h"
#include "game/armory/skills/SkillManager.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncher.h"
#include "game/weapons/services/IEnemyUnit.h"
#include "game/weapons/services/IPlayerTurretState.h"
#include "game/weapons/services/WeaponServices.h"

namespace {

constexpr float ShortSide = 0.00001f;

engine::SceneObject* MissileSystemObject() {
    MissileSystemManager* missiles = MissileSystemManager::Instance();
    return missiles != nullptr ? &missiles->Owner() : nullptr;
}

bool SkillsOn() {
    return Brevanta::Skills::SkillsRemoteSettings::config.skillsAvailable;
}

} // namespace

SelfGuidedRocketLauncher* SelfGuidedRocketController::ParentLauncher() const {
    return parentLauncher.Get();
}

void SelfGuidedRocketController::SetLauncher(SelfGuidedRocketLauncher& launcher) {
    parentLauncher = engine::Handle<SelfGuidedRocketLauncher>(&launcher);
}

// Call this once per rocket, since the skill factors multiply the current values in place. With
// card values 30 and 200 and factors 1.2 for speed and 1.5 for damage, a plain rocket gets speed
// 36 and damage 300. A packed rocket ignores the 30 and scales its authored speed instead.
void SelfGuidedRocketController::SetUpgradeValues(const std::vector<CardConfig::FeatureValues>& values) {
    if (!isPackedRocket && !values.empty()) speed = values[0].originalValue;
    if (values.size() > 1) SetDamage(values[1].originalValue);
    if (const SkillManager* skills = SkillManager::Instance(); skills != nullptr && SkillsOn()) {
        SetDamage(GetDamage() * skills->GetSkillValue(SkillType::missileDamage));
        speed *= skills->GetSkillValue(SkillType::missileSpeed);
    }
}

void SelfGuidedRocketController::SetTrailMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::TrailRenderer* trail = trailRenderer.Get(); trail != nullptr && material != nullptr)
        trail->SetSharedMaterial(std::move(material));
}

void SelfGuidedRocketController::SetTarget(engine::Transform* target) {
    if (!isPackedRocket) {
        targetTransform = engine::Handle<engine::Transform>(target);
        return;
    }
    // A packed rocket flies to a point ahead and above, and splits there.
    const IPlayerTurretState& turret = WeaponServices::PlayerTurret();
    // The argument is not used for a packed rocket. From (0, 2, 0), looking along (0, 0, 1), the
    // point is (0, 42, 60), so the rocket must already stand at its launch position.
    const engine::Vector3 point = GetTransform().Position() + turret.GetLookDirection() * PackedTargetAhead +
                                  engine::Vector3::Up() * PackedTargetUp;
    engine::SceneObject& marker = Owner().GetScene().CreateObject(PackedTargetName, MissileSystemObject());
    marker.GetTransform().SetPosition(point);
    engine::Vector3 facing = point - turret.GetGunPosition();
    // Only the heading is kept. The packed rocket copies the marker's rotation on arrival, and its
    // inner rockets start out level in that direction.
    facing.y = 0.0f;
    if (facing.SqrMagnitude() > ShortSide * ShortSide) marker.GetTransform().SetForward(facing);
    targetTransform = engine::Handle<engine::Transform>(&marker.GetTransform());
}

void SelfGuidedRocketController::Start() {
    launchedTime = engine::Time::TimeSinceStart();
    StartMovementRoutine();
}

void SelfGuidedRocketController::StartMovementRoutine() {
    StopMovementRoutine();
    MovementRoutineC = StartRoutine(MovementRoutine());
}

void SelfGuidedRocketController::StopMovementRoutine() {
    if (MovementRoutineC) StopRoutine(MovementRoutineC);
}

engine::Routine SelfGuidedRocketController::MovementRoutine() {
    engine::Transform& self = GetTransform();
    engine::Vector3 startDirection = self.Forward();
    if (engine::Transform* target = targetTransform.Get()) {
        engine::Vector3 toTarget = target->Position() - self.Position();
        toTarget.y = 0.0f;
        engine::Vector3 side = engine::Vector3::Cross(toTarget, engine::Vector3::Up());
        // A target straight above or below gives no sideways direction, so that rocket sets off
        // along its own forward. Otherwise the push is at most 0.2, about 11 degrees for a rocket
        // that points at its target.
        side = side.Magnitude() < ShortSide ? engine::Vector3::Zero() : side.Normalized();
        startDirection = self.Forward() + side * engine::Random::Range(-SideNoise, SideNoise);
    }
    if (startDirection.SqrMagnitude() > 0.0f) self.SetForward(startDirection);
    const float endSpeed = speed;
    const float startSpeed = isPackedRocket ? speed : StartSpeedShare * endSpeed;
    const float startTime = engine::Time::TimeSinceStart();
    // Drawn once per flight, so the aim point keeps its height relative to a moving target instead
    // of jumping at each step.
    aimOffset = {0.0f, static_cast<float>(engine::Random::Range(-3, 5)), 0.0f};
    if (engine::Transform* target = targetTransform.Get())
        if (const IEnemyUnit* unit = target->Owner().GetComponent<IEnemyUnit>();
            unit != nullptr && unit->GetEnemyType() == EnemyTypes::Warship)
            aimOffset.y += WarshipAimRaise;
    // Starting at the maximum keeps the first pass from counting as arrival. The distance is taken
    // before each move and tested on the next pass, so a rocket that measures 0.9 still makes that
    // move.
    float lastDistance = std::numeric_limits<float>::max();
    for (;;) {
        engine::Transform* target = targetTransform.Get();
        if (lastDistance <= ArrivalDistance || target == nullptr) {
            if (isPackedRocket && target != nullptr) self.SetRotation(target->Rotation());
            RocketReached();
            co_return;
        }
        const engine::Vector3 toAim = target->Position() + aimOffset - self.Position();
        lastDistance = toAim.Magnitude();
        float t = std::min((engine::Time::TimeSinceStart() - startTime) / TurnSeconds, 1.0f);
        if (t < 0.0f) t = 0.0f;
        // The blend is not normalized, so a wide turn also shortens the step: halfway between two
        // unit directions at right angles its length is about 0.71. Opposite directions can cancel
        // out, and the test below then keeps the old facing.
        const engine::Vector3 direction =
            engine::Vector3::LerpUnclamped(startDirection, toAim.Normalized(), t);
        if (direction.SqrMagnitude() > 0.0f) self.SetForward(direction);
        // At 0.2 s t is 0.25 and the factor 0.5, so a plain rocket of speed 50 is at 45; from 0.4
        // s on it has the full 50.
        const float currentSpeed = startSpeed + std::clamp(2.0f * t, 0.0f, 1.0f) * (endSpeed - startSpeed);
        const engine::Vector3 next =
            self.Position() + direction * currentSpeed * engine::Time::FixedDeltaTime();
        if (engine::Rigidbody* body = rb.Get())
            body->MovePosition(next);
        else
            self.SetPosition(next);
        co_await engine::NextFixedStep();
    }
}

void SelfGuidedRocketController::RocketReached() {
    // Flight and contact can both report the arrival; the flag lets just the first one explode or
    // split the rocket.
    if (reached) return;
    reached = true;
    StopMovementRoutine();
    if (isPackedRocket) {
        // The inner rockets are spawned from this rocket's transform, so this has to come before
        // Destroy. Without a launcher the packed rocket explodes like a plain one.
        if (SelfGuidedRocketLauncher* launcher = parentLauncher.Get())
            launcher->SpawnInsideRockets(*this, insideRocketsAmount);
        else
            SpawnExplosionParticle();
    } else {
        SpawnExplosionParticle();
    }
    // The trail has to leave the rocket first, or it would be destroyed along with it.
    DetachTrail();
    Owner().Destroy();
}

void SelfGuidedRocketController::SpawnExplosionParticle() {
    if (rocketReachedExplosionParticle.empty()) return;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!scenes.HasTemplate(rocketReachedExplosionParticle)) return;
    scenes.Instantiate(rocketReachedExplosionParticle, GetTransform().Position(),
                       engine::Quaternion::Identity(), MissileSystemObject());
}

void SelfGuidedRocketController::DetachTrail() {
    engine::TrailRenderer* trail = trailRenderer.Get();
    if (trail == nullptr) return;
    engine::SceneObject* keeper = MissileSystemObject();
    trail->GetTransform().SetParent(keeper != nullptr ? &keeper->GetTransform() : nullptr, true);
    // The fade goes on after the rocket is destroyed, so the callbacks hold this handle and
    // nothing of the rocket itself. Bringing the time down to 0 shortens the trail until its
    // object can go without a visible cut.
    const engine::Handle<engine::TrailRenderer> handle(trail);
    engine::Tweens::To<float>([handle] { return handle ? handle->Time() : 0.0f; },
                              [handle](float time) {
                                  if (engine::TrailRenderer* t = handle.Get()) t->SetTime(time);
                              },
                              0.0f, TrailFadeSeconds)
        .SetLink(trail->Owner())
        .OnComplete([handle] {
            if (engine::TrailRenderer* t = handle.Get()) t->Owner().Destroy();
        });
}
