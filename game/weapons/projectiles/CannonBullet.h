#pragma once

#include "game/weapons/projectiles/Projectile.h"

namespace engine {
class TrailRenderer;
}

// A cannon's shell: a small one grows after half a second of flight, its trail shortens in
// flight, and in far mode it shrinks away. Its timers live in it and restart at each launch.
//
// A pooled bullet keeps the trail time it had when it was created: each launch starts from that
// time, so reuse does not shorten its trail.
class CannonBullet : public Projectile {
public:
    static constexpr float CommonScaleUpDelay = 0.5f; // seconds of flight before a small bullet grows
    static constexpr float ScaleUpDuration = 2.0f;
    static constexpr float ScaleDownDuration = 3.0f;
    static constexpr float EndScale = 11.0f;

    bool bulletHasTrail = false;
    engine::Handle<engine::TrailRenderer> trailRenderer;
    float minTrailSize = 0.0f; // trail time in flight, in seconds
    float trailDisappearDuration = 0.0f;
    float trailSizeDownDelay = 0.0f;

    static constexpr auto Fields() {
        using C = CannonBullet;
        return engine::JsonFields<C>("CannonBullet", engine::Field("bulletHasTrail", &C::bulletHasTrail),
                                     engine::Field("minTrailSize", &C::minTrailSize),
                                     engine::Field("trailDisappearDuration", &C::trailDisappearDuration),
                                     engine::Field("trailSizeDownDelay", &C::trailSizeDownDelay));
    }

    void SetOrigin(engine::Transform& spawn) override;
    void Shoot() override;
    float CreatedTrailTime() const { return createdTrailTime; }

protected:
    void Init() override;
    void EvaluateTrajectory() override;
    void TrajectoryStarted() override;

private:
    float createdTrailTime = 0.0f;
    float commonDelayTimer = 0.0f;
    float scaleUpTimer = 0.0f;
    float trailTimer = 0.0f;
    float scaleDownTimer = 0.0f;
    float startTrailTime = 0.0f;
    engine::Vector3 startScale;
    engine::Vector3 scaleBeforeScaleDown;
};
