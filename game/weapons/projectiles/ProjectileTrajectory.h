#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"

namespace engine {
class Rigidbody;
}
class Projectile;

// How a projectile flies, held by the projectile. Each step moves it through its rigid body.
class ProjectileTrajectory {
public:
    virtual ~ProjectileTrajectory() = default;

    // Authored
    bool hasForwardNoise = false;
    bool ChecksForTriggerEnters = true;
    float forwardNoise = 0.0f;

    static constexpr auto Fields() {
        using T = ProjectileTrajectory;
        return engine::JsonFields<T>("ProjectileTrajectory",
                                     engine::Field("hasForwardNoise", &T::hasForwardNoise),
                                     engine::Field("ChecksForTriggerEnters", &T::ChecksForTriggerEnters),
                                     engine::Field("forwardNoise", &T::forwardNoise));
    }

    // The projectile holding this trajectory; set when the projectile is created.
    Projectile* ParentProjectile = nullptr;
    void SetProjectile(Projectile& projectile) { ParentProjectile = &projectile; }

    // At launch: with forward noise, the forward direction is jittered along right and up.
    virtual void TrajectoryStarted();
    // A hard surface was hit: whether the flight goes on (no plan: the projectile ends).
    virtual void OnHitSurface(bool& hasTrajectoryPlan) { hasTrajectoryPlan = false; }
    // One step of flight.
    virtual void EvaluateTrajectory(engine::Rigidbody* rigidbody) = 0;
    // Applies the authored values of the trajectory's kind.
    virtual void ApplyAuthored(const engine::Json& json, const char* assetName) = 0;

protected:
    // Moves the projectile to `position` (through the rigid body when it has one).
    void MoveTo(engine::Rigidbody* rigidbody, engine::Vector3 position) const;
};
