#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class SceneObject;
} // namespace engine

class AircraftFallingParticle;
class EnemyCutPartsController;

// A unit's body, or one of its parts, that falls as a rigid body once the unit dies. It crashes
// once, at its first contact with hard ground ("hardCollider", a collision) or the water
// ("ocean", a trigger): crash sound and effect, on the ground the cut into pieces, the parts
// listed to break off then, the roll away from the turret, and removal 6 s later. A part that
// broke off falls on for good and never crashes; it goes with the level.
class FreeFallingRigidbody : public engine::Component {
public:
    static constexpr const char* HARD_COLLIDER_TAG = "hardCollider";
    static constexpr const char* OCEAN_TAG = "ocean";
    static constexpr float RemovalSeconds = 6.0f;         // from the crash to the removal
    static constexpr float TerrainParticleSeconds = 3.0f; // the ground-impact effect lasts
    static constexpr float OceanParticleSeconds = 5.0f;   // the splash lasts
    static constexpr float OceanSlowDown = 5.0f;          // the water divides speed and spin by
    static constexpr float ShortRollDistance = 0.00001f;  // closer than this: no roll direction
    static constexpr engine::Vector3 FakedCrashHideout{0.0f, 1000.0f, 0.0f};

    // Authored
    std::string oceanCollisionParticle;   // splash template
    std::string terrainCollisionParticle; // ground-impact template
    engine::Vector3 minCrashTorqueForce;
    engine::Vector3 maxCrashTorqueForce;
    float hitDownForce = 0.0f;                // downward velocity change when the fall starts
    float rollingForce = 0.0f;                // velocity added per physics step while rolling
    float distanceFromPlayerThreshold = 0.0f; // the wreck rolls while nearer the turret
    engine::Vector2 gravityRandom;            // (min, max) of the fall's extra vertical force
    bool terrainCollisionEnabled = true;

    static constexpr auto Fields() {
        using F = FreeFallingRigidbody;
        return engine::JsonFields<F>(
            "FreeFallingRigidbody", engine::Field("oceanCollisionParticle", &F::oceanCollisionParticle),
            engine::Field("terrainCollisionParticle", &F::terrainCollisionParticle),
            engine::Field("minCrashTorqueForce", &F::minCrashTorqueForce),
            engine::Field("maxCrashTorqueForce", &F::maxCrashTorqueForce),
            engine::Field("hitDownForce", &F::hitDownForce), engine::Field("rollingForce", &F::rollingForce),
            engine::Field("distanceFromPlayerThreshold", &F::distanceFromPlayerThreshold),
            engine::Field("gravityRandom", &F::gravityRandom),
            engine::Field("terrainCollisionEnabled", &F::terrainCollisionEnabled));
    }

    // Authored scene references
    engine::Handle<engine::Rigidbody> rb;                  // kinematic while part of a flying unit
    engine::Handle<engine::SceneObject> particleContainer; // effects of the intact body
    engine::Handle<engine::SceneObject> completeContainer;
    engine::Handle<engine::SceneObject> cutContainer;
    engine::Handle<EnemyCutPartsController> enemyCutPartsController;
    std::vector<engine::Handle<AircraftFallingParticle>> aircraftFallingParticles;
    engine::Handle<engine::AudioSource> oceanHitSound;
    engine::Handle<engine::AudioSource> terrainCrashSound;
    // The solid collider that meets the ground, on only while the body falls, so that a flying
    // unit's hull costs the contact step nothing.
    engine::Handle<engine::Collider> hull;

    // Run time
    bool isDoingFreeFall = false;
    // Bodies that break off when this one crashes.
    std::vector<engine::Handle<FreeFallingRigidbody>> _rbToDetachOnTerrainHit;
    engine::Signal<> OnTerrainHitAction; // once, at the crash, before the rest of it

    // Starts the fall with the body's own forward direction × parentSpeed (the given direction
    // is not read).
    void DoFreeFall(float parentSpeed, engine::Vector3 forward);
    // Kinematic: the body moves with its unit.
    void Deactivate();
    [[nodiscard]] engine::Subscription OnTerrainHit(std::function<void()> newAction);
    void DetachOnTerrainHit(std::span<const engine::Handle<FreeFallingRigidbody>> freeFallRbToDetach);
    // Breaks off: stops reacting to ground and water and falls with |parentVel| as its speed.
    void ForcedDetachAndHit(engine::Vector3 parentVel);

    bool CanBeCut() const;
    bool TerrainCollisionHappened() const { return _terrainExplosionHappened; }
    bool IsRolling() const { return rollRoutine.IsRunning(); }

    // The ground crash from outside, as if the body had hit hard ground. A faked one then moves
    // the body's trigger colliders out of the scene, so that nothing finds the wreck where it is.
    void ExternallyBroadcastAboutHardCollision();
    void ExternallyBroadcastAboutHardCollision(bool isFaked);
    // The same, then the pieces are pushed away from forcePosition (bodies that can be cut).
    void ExternallyBroadcastAboutHardCollision(float forceOnCutBodies, engine::Vector3 forcePosition,
                                               float influenceRadius, float torqueForce);
    void ExternallyBroadcastAboutHardCollision(bool isFaked, float forceOnCutBodies,
                                               engine::Vector3 forcePosition, float influenceRadius,
                                               float torqueForce);

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool ReactsToTerrain() const { return terrainCollisionEnabled && isDoingFreeFall; }
    void GroundCrash();
    void WaterCrash();
    void DetachListed();
    void ScheduleRemoval();
    void StartRolling();
    engine::Routine Fall();
    engine::Routine Roll();
    void HideTriggerColliders();
    void PushPieces(float force, engine::Vector3 position, float radius, float torque);
    engine::Routine RemoveLater();

    bool _terrainExplosionHappened = false;
    float fallGravity = 0.0f; // drawn once per fall from gravityRandom
    engine::RoutineHandle fallRoutine;
    engine::RoutineHandle rollRoutine;
    engine::RoutineHandle removal;
};
