/*
 * Layers size and trail changes over the base projectile's flight. Init stores the trail time
 * once, Shoot puts it back before each launch, and TrajectoryStarted then records the start values
 * that EvaluateTrajectory interpolates from. In each step the base moves the bullet first, then
 * the effects here run on their own timers.
 */
#include "game/weapons/projectiles/CannonBullet.h"

#include <algorithm>

#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void CannonBullet::Init() {
    Projectile::Init();
    if (const engine::TrailRenderer* trail = trailRenderer.Get()) createdTrailTime = trail->Time();
}

void CannonBullet::SetOrigin(engine::Transform& spawn) {
    Projectile::SetOrigin(spawn);
    if (!bulletHasTrail) return;
    if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->SetStartWidth(spawn.LocalScale().x * 0.5f);
        // The base call has already moved the bullet, so clearing now drops the points of the
        // previous flight instead of drawing a streak to the new spawn point.
        trail->Clear();
    }
}

void CannonBullet::Shoot() {
    // The trail starts every launch from the time it was created with.
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetTime(createdTrailTime);
    // The base runs the first flight step at once, and that step copies the trail time into
    // startTrailTime, so the time has to be restored before this call.
    Projectile::Shoot();
}

void CannonBullet::TrajectoryStarted() {
    Projectile::TrajectoryStarted();
    commonDelayTimer = 0.0f;
    scaleUpTimer = 0.0f;
    trailTimer = 0.0f;
    scaleDownTimer = 0.0f;
    startScale = GetTransform().LocalScale();
    // A bullet that never enters the growth step shrinks from its launch scale.
    scaleBeforeScaleDown = startScale;
    const engine::TrailRenderer* trail = trailRenderer.Get();
    startTrailTime = trail != nullptr ? trail->Time() : 0.0f;
}

void CannonBullet::EvaluateTrajectory() {
    Projectile::EvaluateTrajectory();
    const float dt = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    if (transform.LocalScale().x <= 1.0f && commonDelayTimer > CommonScaleUpDelay &&
        scaleUpTimer < ScaleUpDuration) {
        const engine::Vector3 end{EndScale, EndScale, EndScale};
        const engine::Vector3 scale =
            startScale + (end - startScale) * std::min(scaleUpTimer / ScaleUpDuration, 1.0f);
        transform.SetLocalScale(scale);
        scaleUpTimer += dt;
        scaleBeforeScaleDown = scale;
    }
    // A zero trailDisappearDuration fails the last test, so the division below never sees it.
    if (bulletHasTrail && commonDelayTimer > trailSizeDownDelay && trailTimer < trailDisappearDuration) {
        if (engine::TrailRenderer* trail = trailRenderer.Get()) {
            const float t = std::min(trailTimer / trailDisappearDuration, 1.0f);
            // From 1.0 towards a minTrailSize of 0.2 over 2 seconds, a timer of 0.5 gives t = 0.25
            // and a trail time of 0.8.
            trail->SetTime(startTrailTime + (minTrailSize - startTrailTime) * t);
        }
        trailTimer += dt;
    }
    commonDelayTimer += dt;
    // The distance is the one from the previous step, as FlightStep updates it after this method
    // returns. At 1.5 of the 3 seconds the scale is half of scaleBeforeScaleDown.
    if (HasFarMode && DistanceFromStartPos > FarModeDistance && scaleDownTimer < ScaleDownDuration) {
        transform.SetLocalScale(scaleBeforeScaleDown *
                                (1.0f - std::min(scaleDownTimer / ScaleDownDuration, 1.0f)));
        scaleDownTimer += dt;
    }
}
