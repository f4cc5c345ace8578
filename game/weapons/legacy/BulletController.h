#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "game/core/pools/AbstractPoolableObject.h"
#include "game/weapons/core/WarriorRef.h"

namespace engine {
class Material;
class Rigidbody;
class TrailRenderer;
} // namespace engine

enum class BulletTypes { defaultBullet = 0, explosive = 1, tracking = 2 };

// The legacy GunController's bullet, a copy from the legacy pool (kind BulletController). The gun
// sets it up while it is inactive and activates it (OnObjectCreated); it flies until it is
// MaxDistance from where it started and then goes back to the pool.
//
// Flight: the first step when it is enabled, the second one frame later (back at its origin,
// which may have moved with the gun), then one step per frame: a tracking bullet turns towards a
// live target, it moves forward, grows after half a second when its visual scale is small, its
// trail shortens, and past FarModeDistance it slows and shrinks away. Steps run in LateUpdate, so
// firing creates nothing.
//
// It has no hit handling: it damages nothing by itself (GetBulletDamage is there for whoever
// wants to apply it).
class BulletController : public AbstractPoolableObject {
public:
    static constexpr float FarModeDistance = 650.0f;
    static constexpr float MaxDistance = 800.0f;
    static constexpr float ScaleUpDelay = 0.5f; // seconds of flight before a small bullet grows
    static constexpr float ScaleUpDuration = 2.0f;
    static constexpr float EndScale = 11.0f;
    static constexpr float ScaleDownDuration = 3.0f;

    // Authored
    BulletTypes bulletType = BulletTypes::defaultBullet;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::TrailRenderer> trailRenderer;
    engine::Handle<engine::SceneObject> fireTrail; // shown for explosive bullets instead of the trail
    engine::Handle<engine::Transform> container;   // carries the bullet's visual scale
    float trackingBulletSensitivity = 0.0f;        // turn rate towards the target, per second
    std::string bulletExplosionParticle;           // template left where an explosive bullet ends
    float speed = 0.0f;                            // units per second
    float minTrailSize = 0.0f;                     // trail time in flight, in seconds
    float forwardNoise = 0.0f;
    float farModeSpeed = 0.0f;
    float trailSizeDownDelay = 0.0f;
    float trailDisappearDuration = 0.0f;
    float damage = 0.0f;

    static constexpr auto Fields() {
        using B = BulletController;
        return engine::JsonFields<B>(
            "BulletController", engine::Field("trackingBulletSensitivity", &B::trackingBulletSensitivity),
            engine::Field("bulletExplosionParticle", &B::bulletExplosionParticle),
            engine::Field("speed", &B::speed), engine::Field("minTrailSize", &B::minTrailSize),
            engine::Field("forwardNoise", &B::forwardNoise), engine::Field("farModeSpeed", &B::farModeSpeed),
            engine::Field("trailSizeDownDelay", &B::trailSizeDownDelay),
            engine::Field("trailDisappearDuration", &B::trailDisappearDuration),
            engine::Field("damage", &B::damage));
    }

    // Set-up, before the bullet is activated
    void SetSpeed(float value) { speed = value; }
    // The container's scale; the trail starts half as wide as its x.
    void SetLocalScale(engine::Vector3 scale);
    void SetBulletType(BulletTypes type) { bulletType = type; }
    void SetBulletTargetTransform(Modules::Common::Scripts::ITargetable* unit);
    void SetBulletDamage(float value) { damage = value; }
    float GetBulletDamage() const { return damage; }
    void SetOrigin(engine::Transform& origin);
    void ClearTrail();
    void UpdateBulletVisual(std::shared_ptr<engine::Material> material);
    // An explosive bullet leaves a copy of its explosion where it is.
    void BulletReached();

    // Flight
    bool IsMoving() const { return movement != Movement::Stopped; }
    float DistanceFromStart() const { return distanceFromStart; }
    float CurrentSpeed() const { return currentSpeed; }
    Modules::Common::Scripts::ITargetable* Target() const { return bulletTargetAircraft.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class Movement { Stopped, Starting, Flying };

    void ResetLook();
    void FirstStep();
    void FlightStep();
    bool HasLiveTarget() const;

    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    float initialTrailTime = 0.0f;
    engine::Handle<engine::Transform> _bulletOrigin;
    TargetRef bulletTargetAircraft;

    Movement movement = Movement::Stopped;
    int firstStepFrame = -1;
    float currentSpeed = 0.0f;
    engine::Vector3 startPosition;
    float distanceFromStart = 0.0f;
    float commonDelayTimer = 0.0f;
    float scaleUpTimer = 0.0f;
    float trailTimer = 0.0f;
    float scaleDownTimer = 0.0f;
    float startTrailTime = 0.0f;
    engine::Vector3 startScale;
    engine::Vector3 scaleBeforeScaleDown;
};
