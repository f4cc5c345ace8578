#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplineTypes.h"
#include "game/core/GameTypes.h"
#include "game/weapons/services/IEnemyUnit.h"

namespace Modules::Common::Scripts {
class IDamageDealer;
class IWarrior;
} // namespace Modules::Common::Scripts

namespace engine {
class AudioSource;
class Collider;
class SceneObject;
class SplineComputer;
class SplineFollower;
struct NodeConnection;
} // namespace engine

// The core of every enemy unit: health and damage intake, movement along its spline with the
// point size as a speed factor, the spline's look areas and junctions, contacts by tag, and the
// death steps with the kill report. What is particular to a kind (its speed, its crash, its
// guns) sits in other components of the unit that subscribe to the events below.
//
// Created with its wave template: shrunk, alive, health scaled by the total level, follower
// stopped. StartAircraft departs it after startDelay. It dies once; every later hit, damage or
// strike is ignored.
class AircraftController : public engine::Component, public IEnemyUnit {
public:
    using IDamageDealer = Modules::Common::Scripts::IDamageDealer;
    using IWarrior = Modules::Common::Scripts::IWarrior;

    static constexpr const char* BULLET_TAG = "bullet";
    static constexpr const char* PLAYER_CLOSE_FLY_BY_AREA_TAG = "playerCloseFlyByArea";
    static constexpr const char* ROCKET_TAG = "rocket";
    static constexpr const char* SHOCKWAVE_TAG = "shockwave";
    static constexpr const char* RAINBOMB_TAG = "rainBomb";
    static constexpr float ProjectileHitEffectSeconds = 1.5f; // the unit's own hit effect goes back after
    static constexpr float ExplosionSeconds = 5.0f;           // the death explosion is removed after
    static constexpr float GrowSeconds = 0.5f;                // departure: from scale 0 to 1
    static constexpr float HitPointBackOffset =
        5.0f; // the hit point is looked for this far behind a projectile

    // Authored (the enemy template)
    int maxHealth = 100;     // before level scaling; the scaled value replaces it at creation
    float startDelay = 0.0f; // seconds between the wave's start order and the departure
    bool hasOwnHitEffectWhenDamagedByProjectile = false;
    std::string hitEffectByProjectile;          // pooled template of the unit's own hit effect
    std::string bulletDestroyExplosionParticle; // template made where the unit dies
    int maxInfectedHitEffectsThatCanHold = 10;
    EnemyTypes enemyType = EnemyTypes::FighterJet;

    static constexpr auto Fields() {
        using A = AircraftController;
        return engine::JsonFields<A>(
            "AircraftController", engine::Field("maxHealth", &A::maxHealth),
            engine::Field("startDelay", &A::startDelay),
            engine::Field("hasOwnHitEffectWhenDamagedByProjectile",
                          &A::hasOwnHitEffectWhenDamagedByProjectile),
            engine::Field("hitEffectByProjectile", &A::hitEffectByProjectile),
            engine::Field("bulletDestroyExplosionParticle", &A::bulletDestroyExplosionParticle),
            engine::Field("maxInfectedHitEffectsThatCanHold", &A::maxInfectedHitEffectsThatCanHold),
            engine::Field("enemyType", &A::enemyType));
    }

    // Authored scene references (set by the template builder)
    engine::Handle<engine::SplineFollower> splineFollower;
    engine::Handle<engine::AudioSource> bulletDestroySound;
    engine::Handle<engine::SceneObject> particleContainer;              // parent of attached hit effects
    engine::Handle<engine::SceneObject> completeContainer;              // the intact look
    engine::Handle<engine::SceneObject> destroyedContainer;             // the wrecked look
    std::vector<engine::Handle<engine::SceneObject>> damagedIndicators; // the first three are used

    // Run time
    bool isAircraftStarted = false; // departed; the wave's target lists take only these
    bool isAircraftDestroyed = false;
    bool isPlayerAttackAircraft = false; // the attack-mode aircraft the player flies
    float currentHealth = 0.0f;
    float defaultSpeed = 0.0f; // along the spline, given by the kind at departure
    engine::Handle<engine::SplineComputer> splineComputer;

    // Events
    engine::Signal<> OnInitAircraft;
    engine::Signal<> OnStartAircraft;
    engine::Signal<> OnLookPlayerAreaEntered;
    engine::Signal<> OnLookPlayerAreaExit;
    engine::Signal<> OnPlayerFlyByAreaEntered;
    engine::Signal<> OnPlayerFlyByAreaExit;
    engine::Signal<const engine::SplineSample&> OnMovementUpdate;        // while alive
    engine::Signal<const engine::SplineSample&> OnCrashedMovementUpdate; // after death
    engine::Signal<float, int> OnAircraftBulletDamage; // (current, maximum health) after a hit it survives
    engine::Signal<float> OnAircraftBulletDestroy;     // the follower's speed at death
    engine::Signal<AircraftController&> OnAircraftDestroyed;
    // Any unit's death with its damage dealer (none for a forced death or a strike without one),
    // raised after the unit's own OnAircraftDestroyed; the dealer is valid during the call only.
    static engine::Signal<AircraftController&, IDamageDealer*>& OnAnyAircraftKilled() {
        static engine::Signal<AircraftController&, IDamageDealer*> signal;
        return signal;
    }

    // Movement
    // Departs the unit after startDelay (a delay of 0 still waits for a later frame).
    void StartAircraft();
    void SetSplineFollowSpeed(float newSpeed);
    float GetSpeed() const { return defaultSpeed; }
    float GetCurrentSpeed() const;

    // Damage (IDamageable, ITargetable)
    void DoDamage(float bulletDamage, IDamageDealer* damageDealer) override;
    bool IsAlive() const override { return isAlive; }
    float CurrentHealth() const override { return currentHealth; }
    engine::Component* Mono() override { return this; }
    // A hit that takes the damage off the health directly, with no floor and no damage marks:
    // self-guided rockets (their dealer gets the kill), shock waves and rain bombs (no dealer).
    void StrikeHit(float damage, IDamageDealer* damageDealer);
    // Forced deaths without a killer; ignored by a dead unit.
    void ForceKill();
    void LightiningStrike();
    void BombRainStrike();

    // Attack mode
    void UpdateMaxHealth(int newHealth);
    void MakeInvulnerable(float normalizedHealthDrainLimit);
    float HealthDrainLimit() const { return _healthDrainLimit; }

    // Hit effects
    // Attaches a pooled copy of the template at the position, up to the authored maximum.
    void AddHitVisualEffect(std::string_view hitEffectTemplate, engine::Vector3 position) override;
    [[nodiscard]] engine::Subscription SubscribeAircraftDestroyed(std::function<void()> handler) override;
    // The unit's falling body, when it can be cut and has not crashed yet, crashes at once as if
    // it had hit hard ground (a faked crash), and its pieces are pushed away from where it is.
    void ExternallyBroadcastAboutHardCollision(float force, float radius, float torque) override;
    EnemyTypes GetEnemyType() const override { return enemyType; }
    std::size_t InfectedHitEffectCount() const { return infectedHitEffects.size(); }
    // The unit's trigger colliders, gathered once.
    std::span<const engine::Handle<engine::Collider>> GetTriggerColliders();
    // The point of the trigger colliders nearest to a position, or the position itself.
    engine::Vector3 StickPositionOnColliders(engine::Vector3 position);

    // Spline listeners currently held (one pair per trigger group of the spline followed).
    std::size_t SplineTriggerListenerCount() const { return triggerListeners.size(); }

protected:
    static constexpr std::size_t ReservedRoutines = 4;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShrinkForGameplayType();
    void FlattenStartSpline();
    void ScaleHealthByLevel();
    void RegisterSplineTriggers();
    void OnNodePassed(std::span<const engine::NodeConnection> nodes);
    void ContactBegan(engine::SceneObject& other);
    void ProjectileHit(engine::SceneObject& projectileObject);
    // A self-guided rocket: its damage straight off the health, then it is told it arrived.
    void RocketHit(engine::SceneObject& rocketObject);
    void ShockwaveHit(engine::SceneObject& shockwaveObject);
    void RainBombHit(engine::SceneObject& bombObject);
    // Marks the unit dead and runs the death step; false when it was dead already.
    bool Kill(IDamageDealer* damageDealer);
    void BulletDestroyAircraft(IDamageDealer* damageDealer);
    void ShowDamageMarks();
    engine::Routine DepartureRoutine();
    engine::Routine MovementRoutine();
    void MovementStep();

    bool isAlive = true;
    float _healthDrainLimit = -1.0f;
    engine::RoutineHandle startRoutine;
    engine::RoutineHandle MovementRoutineC;
    std::vector<engine::Handle<engine::Component>> infectedHitEffects; // pooled copies
    std::vector<engine::Handle<engine::Collider>> _colliders;
    bool collidersGathered = false;
    std::vector<engine::Subscription> triggerListeners; // of the spline followed now
    engine::Subscription nodeListener;
};
