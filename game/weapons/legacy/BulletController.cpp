/*
 * Flies one pooled bullet from activation until it returns to the pool. Enabling resets its look
 * and takes the first step; LateUpdate then waits for the next frame, moves the bullet to its
 * origin and runs one flight step per frame. The movement state gates all of this, and the timers
 * zeroed by the first step pace growth, trail and shrinking. Speed, type, target, origin and pose
 * have to be set before activation, because enabling reads them or the next frames depend on them.
 */
#include "game/weapons/legacy/BulletController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/combat/ITargetable.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/WeaponServices.h"

using Modules::Common::Scripts::IDamageable;
using Modules::Common::Scripts::ITargetable;

// Keeps the authored scale and trail time, since flight overwrites both and ResetLook needs them
// to restore a reused copy.
void BulletController::Awake() {
    initialScale = GetTransform().LocalScale();
    if (const engine::TrailRenderer* trail = trailRenderer.Get()) initialTrailTime = trail->Time();
}

// Set-up

void BulletController::SetLocalScale(engine::Vector3 scale) {
    // Only the container is scaled here; the bullet's own transform is left to the flight.
    // FlightStep later reads this x to decide whether the bullet grows.
    if (engine::Transform* visual = container.Get()) visual->SetLocalScale(scale);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetStartWidth(scale.x * 0.5f);
}

void BulletController::SetBulletTargetTransform(ITargetable* unit) {
    bulletTargetAircraft = TargetRef(unit);
}

void BulletController::SetOrigin(engine::Transform& origin) {
    _bulletOrigin = engine::Handle<engine::Transform>(&origin);
}

void BulletController::ClearTrail() {
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

void BulletController::UpdateBulletVisual(std::shared_ptr<engine::Material> material) {
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetSharedMaterial(std::move(material));
}

void BulletController::BulletReached() {
    if (bulletType != BulletTypes::explosive || bulletExplosionParticle.empty()) return;
    // Under the level's container, so the explosion goes with the level.
    const engine::Transform& at = GetTransform();
    engine::SceneManager::Current().Instantiate(bulletExplosionParticle, at.Position(), at.Rotation(),
                                                WeaponServices::TargetSource().LevelContainer());
}

// Life

void BulletController::ResetLook() {
    // The type is read here, so it must be set before activation: an explosive bullet shows its
    // fire, the others their trail.
    const bool explosive = bulletType == BulletTypes::explosive;
    if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->SetEnabled(!explosive);
        trail->SetTime(initialTrailTime);
    }
    if (engine::SceneObject* fire = fireTrail.Get()) fire->SetActive(explosive);
    GetTransform().SetLocalScale(initialScale);
}

// The reset comes first because FirstStep takes its starting scale and trail time from the
// restored values. The other way round, a reused copy would start from what its last flight left.
void BulletController::OnEnable() {
    ResetLook();
    FirstStep();
}

void BulletController::OnDisable() {
    ResetLook();
    movement = Movement::Stopped;
}

void BulletController::FirstStep() {
    // Starts a flight from the current pose. Distance is measured from this position, even though
    // the second step may put the bullet back at an origin that has moved since.
    engine::Transform& transform = GetTransform();
    currentSpeed = speed;
    startPosition = transform.Position();
    distanceFromStart = 0.0f;
    // The two offsets tilt the direction sideways and up or down. With a forwardNoise of 0.1 both
    // reach 0.1 at most, which is a deviation of about 8 degrees in the corners.
    const float a = engine::Random::Range(-forwardNoise, forwardNoise);
    const float b = engine::Random::Range(-forwardNoise, forwardNoise);
    transform.SetForward(transform.Forward() + transform.Right() * a + transform.Up() * b);
    commonDelayTimer = 0.0f;
    scaleUpTimer = 0.0f;
    trailTimer = 0.0f;
    scaleDownTimer = 0.0f;
    startScale = transform.LocalScale();
    scaleBeforeScaleDown = startScale;
    if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        startTrailTime = trail->Time();
        trail->SetTime(0.0f); // no streak from where the copy waited
    }
    movement = Movement::Starting;
    firstStepFrame = engine::Time::FrameCount();
}

void BulletController::LateUpdate() {
    if (movement == Movement::Stopped) return;
    if (movement == Movement::Starting) {
        // LateUpdate can still run in the frame that enabled the bullet; without this check both
        // steps would fall into that frame.
        if (engine::Time::FrameCount() == firstStepFrame) return; // the second step is a frame later
        if (const engine::Transform* origin = _bulletOrigin.Get()) {
            if (engine::Rigidbody* body = rb.Get()) {
                body->MovePosition(origin->Position());
            } else {
                GetTransform().SetPosition(origin->Position());
            }
        }
        // Brings back the trail time that FirstStep set to zero, now that the bullet is at its
        // origin.
        if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetTime(startTrailTime);
        movement = Movement::Flying;
    }
    FlightStep();
}

// A destroyed or unset target counts as none. A target that is not an IDamageable has no life to
// ask about and counts as live.
bool BulletController::HasLiveTarget() const {
    ITargetable* target = bulletTargetAircraft.Get();
    if (target == nullptr) return false;
    const auto* damageable = dynamic_cast<const IDamageable*>(target);
    return damageable == nullptr || damageable->IsAlive();
}

void BulletController::FlightStep() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    engine::Rigidbody* body = rb.Get();

    if (bulletType == BulletTypes::tracking && HasLiveTarget()) {
        const engine::Vector3 toTarget =
            (bulletTargetAircraft.Get()->Mono()->GetTransform().Position() - transform.Position())
                .Normalized();
        const engine::Vector3 forward = transform.Forward();
        // The share of the way from the current to the wanted direction covered in this frame:
        // sensitivity 5 at 0.02 s gives 0.1. The clamp keeps a long frame from turning past the
        // target.
        const float turn = std::clamp(trackingBulletSensitivity * dt, 0.0f, 1.0f);
        const engine::Quaternion rotation =
            engine::Quaternion::LookRotation(forward + (toTarget - forward) * turn);
        if (body != nullptr) {
            body->MoveRotation(rotation);
        } else {
            transform.SetRotation(rotation);
        }
    }

    const engine::Vector3 next = transform.Position() + transform.Forward() * (currentSpeed * dt);
    if (body != nullptr) {
        body->MovePosition(next);
    } else {
        transform.SetPosition(next);
    }
    distanceFromStart = engine::Vector3::Distance(transform.Position(), startPosition);

    const engine::Transform* visual = container.Get();
    // Growth is gated by the container's scale but applied to the bullet's own transform. From a
    // start scale of 1, one second into the two-second growth gives 1 + 10 * 0.5 = 6.
    if ((visual == nullptr || visual->LocalScale().x <= 1.0f) && commonDelayTimer > ScaleUpDelay &&
        scaleUpTimer < ScaleUpDuration) {
        const engine::Vector3 end{EndScale, EndScale, EndScale};
        const engine::Vector3 scale =
            startScale + (end - startScale) * std::min(scaleUpTimer / ScaleUpDuration, 1.0f);
        transform.SetLocalScale(scale);
        scaleUpTimer += dt;
        scaleBeforeScaleDown = scale;
    }
    if (commonDelayTimer > trailSizeDownDelay && trailTimer < trailDisappearDuration) {
        if (engine::TrailRenderer* trail = trailRenderer.Get()) {
            // Blends linearly towards minTrailSize: from 1.0 to 0.2 over 0.5 s, the trail time is
            // 0.6 after 0.25 s.
            const float t = std::min(trailTimer / trailDisappearDuration, 1.0f);
            trail->SetTime(startTrailTime + (minTrailSize - startTrailTime) * t);
        }
        trailTimer += dt;
    }
    commonDelayTimer += dt;

    // Runs after the growth step, so its scale wins when both apply in one frame. It shrinks from
    // the last grown scale, or from the start scale if the bullet never grew; after 1.5 s half of
    // it is left.
    if (distanceFromStart > FarModeDistance && scaleDownTimer < ScaleDownDuration) {
        currentSpeed = farModeSpeed;
        transform.SetLocalScale(scaleBeforeScaleDown *
                                (1.0f - std::min(scaleDownTimer / ScaleDownDuration, 1.0f)));
        scaleDownTimer += dt;
    }
    if (distanceFromStart > MaxDistance) {
        movement = Movement::Stopped;
        OnObjectDestroyed(); // back to the pool, which deactivates it
    }
}
