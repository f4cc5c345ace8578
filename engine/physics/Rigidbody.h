#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

// A body simulated on the fixed step (semi-implicit Euler) that moves its object's transform.
//
// Each step a dynamic body gets v += (gravity + accumulated force / mass) * dt, then
// v *= 1 / (1 + drag * dt); its position moves by v * dt. Angular velocity (radians per
// second, world axes) is damped the same way by the angular drag, clamped to
// MaxAngularVelocity and turns the rotation. Frozen axes (Constraints) are zeroed.
//
// Force and Acceleration act at the next step; Impulse and VelocityChange change the velocity
// at once. A kinematic body ignores forces and gravity and only moves when told to
// (MovePosition, MoveRotation, or its transform); its velocity for contacts is measured from its
// motion between steps. MovePosition and MoveRotation place the transform at once, so a caller
// that reads the position back before the next step sees the new one; contacts with the new
// placement are found at the next step.
//
// A dynamic body whose kinetic energy per unit mass stays below SleepThreshold for 0.4 s sleeps:
// it keeps its place until a force, a velocity, a move or a collision wakes it.
//
// The centre of mass is the transform's origin plus CenterOfMass (local). The inertia is a
// diagonal tensor in world axes, taken from the box around the attached colliders (a unit cube
// without colliders) unless set.
class Rigidbody final : public Component {
public:
    static constexpr float DefaultMaxAngularVelocity = 7.0f; // radians per second
    static constexpr float DefaultSleepThreshold = 0.005f;   // (m/s)^2, energy per unit mass
    static constexpr float SleepDelay = 0.4f;                // seconds below the threshold

    Rigidbody() = default;

    // Mass and damping
    float Mass() const { return mass; }
    void SetMass(float value); // Require: positive
    float Drag() const { return drag; }
    void SetDrag(float value); // Require: not negative
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value); // Require: not negative
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value) { constraints = value; }
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation = value; }
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value); // Require: not negative
    float SleepThreshold() const { return sleepThreshold; }
    void SetSleepThreshold(float value) { sleepThreshold = value; }
    Vector3 CenterOfMass() const { return centerOfMass; } // local
    void SetCenterOfMass(Vector3 local) { centerOfMass = local; }
    Vector3 WorldCenterOfMass() const;
    Vector3 InertiaTensor() const;        // diagonal, world axes
    void SetInertiaTensor(Vector3 value); // Require: positive components
    void ResetInertiaTensor() { inertiaSet = false; }

    // Motion
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    Vector3 AngularVelocity() const { return angularVelocity; } // radians per second
    void SetAngularVelocity(Vector3 value);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 Position() const;        // the transform's world position
    void SetPosition(Vector3 value); // teleports: no motion is measured for contacts
    Quaternion Rotation() const;
    void SetRotation(Quaternion value); // teleports
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces (ignored by kinematic bodies)
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    // A push away from `position`: along the direction from the position lowered by
    // `upwardsModifier` on y to the centre of mass, with the full force at the position falling
    // linearly to nothing at `radius`, measured to the nearest point of the body's colliders
    // (its centre of mass without colliders). Nothing happens beyond the radius; a radius of 0
    // means no limit and no fall-off.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Sleep
    bool IsSleeping() const { return sleeping; }
    void Sleep();
    void WakeUp();

    // Colliders attached to this body (on its object or below it, up to the next body).
    std::vector<Collider*> AttachedColliders() const;

    // Grows whenever a body is enabled or disabled: which body a collider is attached to may
    // have changed (PhysicsWorld caches it).
    static std::uint64_t StateVersion() { return stateVersion; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool IsDynamic() const { return !isKinematic; }
    float InverseMass() const { return isKinematic ? 0.0f : 1.0f / mass; }
    Vector3 ApplyLinearConstraints(Vector3 v) const;
    Vector3 ApplyAngularConstraints(Vector3 w) const;
    void Integrate(float dt, Vector3 gravity);
    void MeasureKinematicMotion(float dt);
    void UpdateSleep(float dt);
    Vector3 ContactVelocity() const { return isKinematic ? measuredVelocity : velocity; }

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    float maxAngularVelocity = DefaultMaxAngularVelocity;
    float sleepThreshold = DefaultSleepThreshold;
    Vector3 centerOfMass;
    Vector3 inertia = Vector3::One();
    bool inertiaSet = false;

    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 pendingAcceleration; // from Force and Acceleration, applied at the next step
    Vector3 pendingAngularAcceleration;
    Vector3 measuredVelocity; // kinematic: motion over the last step
    Vector3 lastStepPosition;
    bool hasLastStepPosition = false;
    bool sleeping = false;
    float sleepTimer = 0.0f;
    std::uint64_t registeredWorld = 0;
    static inline std::uint64_t stateVersion = 0;
};

} // namespace engine
