#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/pools/AbstractPoolableObject.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class TrailRenderer;
} // namespace engine

// An enemy bullet, a copy from the legacy pool of its poolType. StartBullet aims it: at the end
// of that frame it turns toward its end point with a jitter of ±forwardNoise along its right and
// up directions, and from then on it moves straight ahead by speed each frame until a contact
// sends it back to the pool (at its next late update, out of the contact's delivery): the terrain or the
// ocean with their impact effect, the player's hit area with the turret's damage (the hit sound in an attack
// battle) and the terrain impact. The player's near-miss area only tells the turret that a bullet passed by;
// the bullet flies on.
//
// A bullet that touches nothing goes back to the pool once it is maxFlightDistance from where it
// started, so missed shots do not fly on for ever.
class AircraftBulletController : public AbstractPoolableObject {
public:
    static constexpr float ImpactSeconds = 5.0f; // an impact effect goes back after
    static constexpr float DefaultMaxFlightDistance = 2000.0f;

    // Authored
    float speed = 300.0f; // units per second
    engine::Vector2 pitchRandom{0.9f, 1.1f};
    std::string oceanHitParticle; // pooled impact effect templates, or ""
    std::string terrainHitParticle;
    float maxFlightDistance = DefaultMaxFlightDistance;

    static constexpr auto Fields() {
        using B = AircraftBulletController;
        return engine::JsonFields<B>("AircraftBulletController", engine::Field("speed", &B::speed),
                                     engine::Field("pitchRandom", &B::pitchRandom),
                                     engine::Field("oceanHitParticle", &B::oceanHitParticle),
                                     engine::Field("terrainHitParticle", &B::terrainHitParticle),
                                     engine::Field("maxFlightDistance", &B::maxFlightDistance));
    }

    // Authored scene references
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::AudioSource> bulletPlayerHitSound;
    engine::Handle<engine::TrailRenderer> trail;

    // Run time
    float forwardNoise = 0.0f;
    engine::Vector3 endPos;
    float damage = 0.0f;

    // Stores the flight's values, clears the trail and (re)starts the flight.
    void StartBullet(engine::Vector3 _endPos, float _damage, float _forwardNoise);
    bool IsFlying() const { return flying; }

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Impact(const std::string& effectTemplate);
    void PlayHitSound();
    void BackToPool();

    bool flying = false;
    bool returning = false; // goes back to the pool at its next late update
    bool firstStep = false;
    engine::Vector3 startPosition;
};
