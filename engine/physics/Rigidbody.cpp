/*
 * Holds a rigid body's motion state and advances it. Force and Acceleration modes gather in
 * pending sums that the next Integrate consumes, while Impulse and VelocityChange alter the
 * velocities at once. Integrate writes the new pose to the Transform, which is the only store of
 * position and rotation. Kinematic bodies ignore forces, and their velocity is measured from the
 * distance covered between steps. UpdateSleep brings a slow body to rest, and calls that may set
 * it moving wake it again.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Used to divide torque by inertia, so no component of b may be zero; the floor in InertiaTensor
// and the check in SetInertiaTensor see to that.
Vector3 DivideComponents(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
} // namespace

void Rigidbody::SetMass(float value) {
    // NaN fails this comparison as well. AddForce divides by the mass, so zero can't be allowed.
    Require(value > 0.0f, [&] { return Str("Rigidbody::SetMass: mass must be positive, got ", value); });
    mass = value;
}

void Rigidbody::SetDrag(float value) {
    // A drag of at least zero keeps the divisor 1 + drag * dt in Integrate from falling below 1.
    Require(value >= 0.0f, [&] { return Str("Rigidbody::SetDrag: negative drag ", value); });
    drag = value;
}

void Rigidbody::SetAngularDrag(float value) {
    Require(value >= 0.0f, [&] { return Str("Rigidbody::SetAngularDrag: negative drag ", value); });
    angularDrag = value;
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    Require(value >= 0.0f, [&] { return Str("Rigidbody::SetMaxAngularVelocity: negative value ", value); });
    maxAngularVelocity = value;
}

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same value again must neither drop queued forces nor wake the body.
    if (value == isKinematic) return;
    isKinematic = value;
    pendingAcceleration = pendingAngularAcceleration = Vector3::Zero();
    // Motion is measured from here on, not from wherever the body was at the last step.
    lastStepPosition = Position();
    hasLastStepPosition = true;
    measuredVelocity = Vector3::Zero();
    WakeUp();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return GetTransform().TransformPoint(centerOfMass);
}

// An explicitly set tensor wins. Otherwise it is estimated afresh on each call, so it follows
// changes of mass and colliders. Without colliders a unit cube stands in: mass 12 gives 2 on each
// axis.
Vector3 Rigidbody::InertiaTensor() const {
    if (inertiaSet) return inertia;
    Vector3 size = Vector3::One();
    std::vector<Collider*> colliders = AttachedColliders();
    if (!colliders.empty()) {
        // Starts from the first collider's bounds, because a default box could add space that no
        // collider fills.
        Bounds all = colliders.front()->GetBounds();
        for (std::size_t i = 1; i < colliders.size(); ++i)
            all.Encapsulate(colliders[i]->GetBounds());
        size = all.Size();
    }
    // Solid box; a flat or empty box keeps a small floor so torques stay finite.
    Vector3 sq{size.x * size.x, size.y * size.y, size.z * size.z};
    float floor = 1e-4f * mass;
    // Each axis takes the two other sizes: mass 12 and size (2, 4, 6) give (52, 40, 20).
    return {std::max(mass / 12.0f * (sq.y + sq.z), floor), std::max(mass / 12.0f * (sq.x + sq.z), floor),
            std::max(mass / 12.0f * (sq.x + sq.y), floor)};
}

void Rigidbody::SetInertiaTensor(Vector3 value) {
    Require(value.x > 0.0f && value.y > 0.0f && value.z > 0.0f,
            "Rigidbody::SetInertiaTensor: components must be positive");
    inertia = value;
    // From here on, changes of mass or colliders no longer affect the tensor.
    inertiaSet = true;
}

void Rigidbody::SetVelocity(Vector3 value) {
    velocity = value;
    // Stopping a body is no reason to wake it, so a zero velocity leaves a sleeper asleep.
    if (!(value == Vector3::Zero())) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    angularVelocity = value;
    if (!(value == Vector3::Zero())) WakeUp();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Spin adds the cross product with the lever arm: angular velocity (0, 2, 0) at offset (3, 0,
    // 0) contributes (0, 0, -6).
    return ContactVelocity() + Vector3::Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

void Rigidbody::SetPosition(Vector3 value) {
    GetTransform().SetPosition(value);
    // Moving the reference point along makes this a teleport: the jump doesn't count as velocity
    // in MeasureKinematicMotion.
    lastStepPosition = value;
    hasLastStepPosition = true;
    WakeUp();
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::SetRotation(Quaternion value) {
    GetTransform().SetRotation(value);
    WakeUp();
}

// Leaves lastStepPosition alone, unlike SetPosition, so the move is measured as motion: 0.1 units
// in a step of 0.02 s reads as 5 units per second.
void Rigidbody::MovePosition(Vector3 position) {
    GetTransform().SetPosition(position);
    WakeUp();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    WakeUp();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A zero force returns before WakeUp, so code that applies one every step doesn't keep the
    // body awake.
    if (isKinematic || force == Vector3::Zero()) return;
    switch (mode) {
    case ForceMode::Force:
        // Waits for the time step: force 10 on mass 2 adds 0.1 to the velocity at dt 0.02, whereas
        // an impulse of 10 adds 5 immediately.
        pendingAcceleration += force / mass;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        velocity += force / mass;
        break;
    case ForceMode::VelocityChange:
        velocity += force;
        break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(GetTransform().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic || torque == Vector3::Zero()) return;
    switch (mode) {
    case ForceMode::Force:
        pendingAngularAcceleration += DivideComponents(torque, InertiaTensor());
        break;
    case ForceMode::Acceleration:
        pendingAngularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        angularVelocity += DivideComponents(torque, InertiaTensor());
        break;
    case ForceMode::VelocityChange:
        angularVelocity += torque;
        break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    AddTorque(GetTransform().TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (isKinematic) return;
    AddForce(force, mode);
    // The same mode goes to both calls, so mass and inertia are either both counted or both left
    // out. A force through the centre of mass yields no torque.
    AddTorque(Vector3::Cross(worldPosition - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic) return;
    Vector3 centre = WorldCenterOfMass();
    // Infinity marks that no collider was found; the distance to the centre of mass then serves
    // instead.
    float distance = Mathf::Infinity;
    for (Collider* c : AttachedColliders())
        distance = std::min(distance, (c->ClosestPoint(position) - position).Magnitude());
    if (distance == Mathf::Infinity) distance = (centre - position).Magnitude();
    if (radius > 0.0f && distance > radius) return;
    // Fades linearly from the nearest surface: radius 10 and distance 4 leave 0.6 of the force. A
    // radius of zero or less means full strength at any distance.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the origin tilts the push upwards; the falloff above still uses the real position.
    Vector3 origin = position - Vector3{0.0f, upwardsModifier, 0.0f};
    Vector3 direction = (centre - origin).Normalized();
    // A blast right at the centre of mass has no direction of its own.
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    sleeping = true;
    sleepTimer = 0.0f;
    // Velocities and queued forces are cleared together, so nothing left over moves the body when
    // it wakes.
    velocity = angularVelocity = Vector3::Zero();
    pendingAcceleration = pendingAngularAcceleration = Vector3::Zero();
}

void Rigidbody::WakeUp() {
    sleeping = false;
    sleepTimer = 0.0f;
}

std::vector<Collider*> Rigidbody::AttachedColliders() const {
    std::vector<Collider*> out;
    // The search through the children also meets colliders that belong to a nested body, hence the
    // comparison with this.
    for (Collider* c : Owner().GetComponentsInChildren<Collider>(IncludeInactive::No))
        if (c->Enabled() && c->AttachedRigidbody() == this) out.push_back(c);
    return out;
}

void Rigidbody::OnDisable() {
    // The new count makes GatherProxies look up the colliders' bodies again instead of using its
    // cached pointers.
    ++stateVersion;
}

void Rigidbody::OnEnable() {
    ++stateVersion;
    // Restarts the measurement, so distance covered while disabled doesn't turn into a burst of
    // velocity.
    lastStepPosition = Position();
    hasLastStepPosition = true;
    measuredVelocity = Vector3::Zero();
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->AddBody(*this);
}

Vector3 Rigidbody::ApplyLinearConstraints(Vector3 v) const {
    if (HasConstraint(constraints, RigidbodyConstraints::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(constraints, RigidbodyConstraints::FreezePositionY)) v.y = 0.0f;
    if (HasConstraint(constraints, RigidbodyConstraints::FreezePositionZ)) v.z = 0.0f;
    return v;
}

Vector3 Rigidbody::ApplyAngularConstraints(Vector3 w) const {
    if (HasConstraint(constraints, RigidbodyConstraints::FreezeRotationX)) w.x = 0.0f;
    if (HasConstraint(constraints, RigidbodyConstraints::FreezeRotationY)) w.y = 0.0f;
    if (HasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ)) w.z = 0.0f;
    return w;
}

// Updates the velocity first and moves with the new value (semi-implicit Euler), which is steadier
// than moving with the old one.
void Rigidbody::Integrate(float dt, Vector3 gravity) {
    Vector3 v = velocity + pendingAcceleration * dt;
    if (useGravity) v += gravity * dt;
    // Dividing keeps the factor between 0 and 1 however strong the drag: drag 100 at dt 0.02
    // leaves a third, where 1 - drag * dt would give -1 and reverse the motion. Constraints come
    // last, so frozen axes end at exactly zero.
    v = ApplyLinearConstraints(v * (1.0f / (1.0f + drag * dt)));

    Vector3 w = angularVelocity + pendingAngularAcceleration * dt;
    w = w * (1.0f / (1.0f + angularDrag * dt));
    w = ApplyAngularConstraints(Vector3::ClampMagnitude(w, maxAngularVelocity));

    velocity = v;
    angularVelocity = w;
    // A queued force acts for one step only; a lasting push must be added again each step.
    pendingAcceleration = pendingAngularAcceleration = Vector3::Zero();

    Transform& t = GetTransform();
    bool moves = !(v == Vector3::Zero());
    bool turns = !(w == Vector3::Zero());
    if (!moves && !turns) return;
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    if (moves) p += v * dt;
    if (turns) {
        float speed = w.Magnitude();
        // The spin vector gives the axis by its direction and the angle by its length: 2 rad/s
        // over 0.02 s is 0.04 rad, about 2.3 degrees. Normalizing stops rounding errors from
        // building up over many steps.
        q = (Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, w / speed) * q).Normalized();
    }
    t.SetPositionAndRotation(p, q);
}

void Rigidbody::MeasureKinematicMotion(float dt) {
    Vector3 p = Position();
    // Without an earlier position or a positive dt there is nothing to divide, so the velocity
    // reads zero.
    measuredVelocity = hasLastStepPosition && dt > 0.0f ? (p - lastStepPosition) / dt : Vector3::Zero();
    lastStepPosition = p;
    hasLastStepPosition = true;
}

void Rigidbody::UpdateSleep(float dt) {
    if (isKinematic || sleeping) return;
    // Mass is left out, so light and heavy bodies fall asleep at the same speeds: 0.1 units per
    // second without spin gives 0.005.
    float energy = 0.5f * (velocity.SqrMagnitude() + angularVelocity.SqrMagnitude());
    if (energy >= sleepThreshold) {
        sleepTimer = 0.0f;
        return;
    }
    // Only unbroken slow time counts, as one step at or above the threshold starts the timer over.
    sleepTimer += dt;
    if (sleepTimer >= SleepDelay) Sleep();
}

} // namespace engine
