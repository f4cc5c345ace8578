#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/combat/ITargetable.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class Rigidbody;
class SceneObject;
} // namespace engine

// An enemy rocket flying at the turret, and a target the player can shoot down: any damage
// explodes it, and so do a player's shell (after its first 2 s of flight), laser or rocket,
// the terrain and the turret itself (a rocket hit in Defence and Duel, with its hit sound).
//
//   Launch (from the pool) -> first frame: alive, on the radar, flight starts (aimed once at the
//   turret's gun model 5 units up, with ±forwardNoise, never steering) -> explosion (3 s of
//   explosion look) -> removed, back to the pool; or removed at 30 s while still flying.
//
// From its launch until it explodes or is removed it is listed in TargetsContainer; the level
// manager's rockets in flight and the radar hold it from its first frame (the level manager from
// its launch) until then.
class EnemyRocketController : public engine::Component,
                              public Modules::Common::Scripts::ITargetable,
                              public Modules::Common::Scripts::IDamageable {
public:
    using IDamageDealer = Modules::Common::Scripts::IDamageDealer;
    static constexpr float LifeSeconds = 30.0f;        // "LateDestroy"
    static constexpr float ExplosionSeconds = 3.0f;    // from the explosion to the removal
    static constexpr float BulletArmingSeconds = 2.0f; // a player's shell explodes it only after
    static constexpr float AimRaise = 5.0f;            // above the turret's gun model
    static constexpr float OutOfReach = 1000000.0f;    // the exploded collider's centre, up

    // Authored
    float speed = 60.0f; // units per second
    float forwardNoise = 0.02f;
    engine::Vector2 pitchRandom{0.9f, 1.1f};

    static constexpr auto Fields() {
        using R = EnemyRocketController;
        return engine::JsonFields<R>("EnemyRocketController", engine::Field("speed", &R::speed),
                                     engine::Field("forwardNoise", &R::forwardNoise),
                                     engine::Field("pitchRandom", &R::pitchRandom));
    }

    // Authored scene references
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::SceneObject> completeContainer;
    engine::Handle<engine::SceneObject> destroyedContainer;
    engine::Handle<engine::SceneObject> destroyedSound;
    engine::Handle<engine::AudioSource> bulletPlayerHitSound;

    // Run time
    float startTime = 0.0f; // seconds of game time
    float currentHealth = 0.0f;
    std::string poolKey; // the template it was made from

    // Life
    // A new flight from where the rocket stands: flying look, 30 s to live, alive from the next
    // frame.
    void Launch();
    bool IsFlying() const { return flying; }
    bool HasExploded() const { return exploded; }

    // ITargetable, IDamageable
    engine::Component* Mono() override { return this; }
    // Explodes the rocket when it is alive, whatever the damage.
    void DoDamage(float damage, IDamageDealer* damageDealer) override;
    bool IsAlive() const override { return isAlive; }
    float CurrentHealth() const override { return currentHealth; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    enum class ShotDown { No, Yes };
    void BeginFlight();
    void Explode(ShotDown shotDown);
    void Remove();
    void LeaveTargets();
    void LeaveFlightLists();

    bool isAlive = false;
    bool launched = false;   // between Launch and the removal
    bool firstFrame = false; // the flight begins at the next Update
    bool flying = false;
    bool firstStep = false;
    bool exploded = false;
    bool listed = false;   // from the launch until it explodes or is removed in flight
    float lifeLeft = 0.0f; // seconds until the 30 s removal
    float explosionLeft = 0.0f;
    engine::Vector3 colliderCentre;
};
