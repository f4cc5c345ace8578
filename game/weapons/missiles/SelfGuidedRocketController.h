#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "game/armory/cards/CardConfig.h"
#include "game/weapons/missiles/SelfGuidedDefenceRocket.h"

namespace engine {
class Material;
class Rigidbody;
class TrailRenderer;
class Transform;
} // namespace engine

class SelfGuidedRocketLauncher;

// One self-guided rocket in flight. From its start it turns, over 0.8 s, from its launch
// direction (a little to one side) onto its target and speeds up to full speed in 0.4 s, one
// move per physics step; within 1 unit of the aim point, or when the target is gone, it has
// arrived: a plain rocket explodes, a packed one releases its inner rockets through its launcher.
// Damage comes only from an enemy unit's contact handling.
class SelfGuidedRocketController : public SelfGuidedDefenceRocket {
public:
    static constexpr float TurnSeconds = 0.8f;
    static constexpr float StartSpeedShare = 0.8f;
    static constexpr float ArrivalDistance = 1.0f;
    static constexpr float SideNoise = 0.2f;
    static constexpr float WarshipAimRaise = 10.0f;
    static constexpr float TrailFadeSeconds = 0.5f;
    static constexpr float PackedTargetAhead = 60.0f;
    static constexpr float PackedTargetUp = 40.0f;
    static constexpr const char* PackedTargetName = "PacketRocketTarget";

    // Authored (the rocket template)
    bool isPackedRocket = false;
    int insideRocketsAmount = 0;
    float speed = 0.0f; // world units per second; a plain rocket takes the card's
    std::string rocketReachedExplosionParticle;

    static constexpr auto Fields() {
        using R = SelfGuidedRocketController;
        return engine::JsonFields<R>(
            "SelfGuidedRocketController", engine::Field("isPackedRocket", &R::isPackedRocket),
            engine::Field("insideRocketsAmount", &R::insideRocketsAmount), engine::Field("speed", &R::speed),
            engine::Field("rocketReachedExplosionParticle", &R::rocketReachedExplosionParticle));
    }

    // Authored scene references
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::TrailRenderer> trailRenderer;

    // Set by the launcher before the rocket starts
    void SetLauncher(SelfGuidedRocketLauncher& launcher);
    // Element 0 is the speed (plain rockets), element 1 the damage; skills multiply both.
    void SetUpgradeValues(const std::vector<CardConfig::FeatureValues>& values);
    void SetTrailMaterial(std::shared_ptr<engine::Material> material);
    void SetTarget(engine::Transform* target);
    engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    SelfGuidedRocketLauncher* ParentLauncher() const;

    void StartMovementRoutine();
    void StopMovementRoutine();
    void RocketReached() override;
    void SpawnExplosionParticle();

    // Flight state, for tests
    float LaunchedTime() const { return launchedTime; }
    engine::Vector3 AimOffset() const { return aimOffset; }

protected:
    void Start() override;

private:
    engine::Routine MovementRoutine();
    void DetachTrail();

    engine::Handle<engine::Transform> targetTransform;
    engine::Handle<SelfGuidedRocketLauncher> parentLauncher;
    engine::RoutineHandle MovementRoutineC;
    float launchedTime = 0.0f;
    engine::Vector3 aimOffset;
    bool reached = false;
};
