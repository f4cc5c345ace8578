#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/pools/IPoolable.h"
#include "game/weapons/missiles/SelfGuidedDefenceRocket.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
class Transform;
} // namespace engine

// One drone rocket (tag "rocket", a pooled copy): it starts along its forward at 0.8 of its
// speed and turns onto its target over 2 s, reaching full speed after 1 s, aiming a few units
// above or below it (10 more above a warship). It bursts when it comes within 1 unit of the
// aim point, when its target is gone, or when it touches an enemy unit (which takes its
// damage). It has no owner: its kills are credited to nobody and count for the player.
//
// Flight is stepped once per physics step.
class DroneRocketController : public SelfGuidedDefenceRocket, public IPoolable {
public:
    static constexpr float TurnSeconds = 2.0f;
    static constexpr float StartSpeedFactor = 0.8f;
    static constexpr float ArrivalDistance = 1.0f;
    static constexpr int LowestAimOffset = -3; // whole units, drawn up to HighestAimOffset
    static constexpr int HighestAimOffset = 4;
    static constexpr float WarshipAimRise = 10.0f;
    static constexpr float BurstSeconds = 2.0f; // the burst effect goes back to its pool after

    // Authored
    std::string reachedParticlePrefab; // pooled burst effect
    float speed = 120.0f;              // cruise speed, world units per second
    int initalCapacity = 8;
    int maxAmount = 64;

    static constexpr auto Fields() {
        using R = DroneRocketController;
        return engine::JsonFields<R>(
            "DroneRocketController", engine::Field("reachedParticlePrefab", &R::reachedParticlePrefab),
            engine::Field("speed", &R::speed), engine::Field("initalCapacity", &R::initalCapacity),
            engine::Field("maxAmount", &R::maxAmount));
    }

    // Template references
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::TrailRenderer> trail;

    // Flight
    // Flies to the target (restarting a running flight) with that damage.
    void StartRocket(engine::Transform& target, float rocketDamage);
    void RocketReached() override;
    bool IsFlying() const { return flying; }
    engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    engine::Vector3 AimOffset() const { return aimOffset; }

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

protected:
    void Awake() override;

private:
    engine::Routine MovementRoutine();

    engine::Handle<engine::Transform> targetTransform;
    engine::RoutineHandle MovementRoutineC;
    engine::Vector3 aimOffset;
    bool flying = false;
    std::string key;
    float timeToDie = 0.0f;
};
