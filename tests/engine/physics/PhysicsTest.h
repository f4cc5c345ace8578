/*
 * Gives physics tests a running engine with one physics world, one-call builders for spheres and
 * boxes, and a component that logs contact hooks. A builder places an object in the test scene,
 * adds a body if asked and then the collider, and returns the collider; tests reach the object
 * through Owner() and the body through AttachedRigidbody(). The world is built on the fixture's
 * frame loop, so stepping frames steps physics, while a test may also call Simulate on it
 * directly. The probe appends to a vector the test hands it, in the order the hooks arrive.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

enum class Body { None, Kinematic, Dynamic };
enum class Trigger { No, Yes };

// A test engine with a physics world, and helpers to place shapes.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float FixedDt = engine::FrameLoop::DefaultFixedDeltaTime;

    // Frames of one fixed step each.
    void StepFixed(int steps) { Step(steps, FixedDt); }

    engine::SceneObject& Place(const std::string& name, engine::Vector3 position,
                               engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = TestScene().CreateObject(name, parent);
        // This is a world position, set after parenting: a child placed at z = 10 under a parent
        // at z = 10 stays at 10 rather than landing at 20.
        o.GetTransform().SetPosition(position);
        return o;
    }

    engine::Rigidbody* AddBody(engine::SceneObject& o, Body body) {
        // Body::None leaves the object without a rigidbody, so its collider is static.
        if (body == Body::None) return nullptr;
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.SetIsKinematic(body == Body::Kinematic);
        return &rb;
    }

    engine::SphereCollider& Sphere(const std::string& name, engine::Vector3 position, float radius,
                                   Body body = Body::None, Trigger trigger = Trigger::No) {
        engine::SceneObject& o = Place(name, position);
        AddBody(o, body);
        auto& c = o.AddComponent<engine::SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger == Trigger::Yes);
        return c;
    }

    // The size is in full edge lengths: size 1 at x = 10 spans 9.5 to 10.5.
    engine::BoxCollider& Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                             Body body = Body::None, Trigger trigger = Trigger::No) {
        engine::SceneObject& o = Place(name, position);
        AddBody(o, body);
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetSize(size);
        c.SetIsTrigger(trigger == Trigger::Yes);
        return c;
    }

    // As a member it is built after the EngineTest base and destroyed before it, so the frame loop
    // it refers to outlives it.
    engine::PhysicsWorld world{frameLoop};
};

// Writes every contact hook it receives into a log, as "TriggerEnter(Other)".
class ContactProbe : public engine::Component {
public:
    explicit ContactProbe(std::vector<std::string>& target) : log(&target) {}

    // Optional callbacks, run after their hook is logged, so anything they set off is logged
    // behind it.
    std::function<void(engine::Collider&)> onTriggerEnter;
    std::function<void(const engine::Collision&)> onCollisionEnter;
    std::vector<engine::Collision> collisions; // copies of the collision hooks' arguments

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        Write("TriggerEnter", other.Name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(engine::Collider& other) override { Write("TriggerStay", other.Name()); }
    void OnTriggerExit(engine::Collider& other) override { Write("TriggerExit", other.Name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c);
        Write("CollisionEnter", NameOf(c));
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const engine::Collision& c) override {
        collisions.push_back(c);
        Write("CollisionStay", NameOf(c));
    }
    void OnCollisionExit(const engine::Collision& c) override {
        collisions.push_back(c);
        Write("CollisionExit", NameOf(c));
    }

private:
    // A collision refers to its collider through a handle that can be empty, so the name is looked
    // up only after a null check.
    static std::string NameOf(const engine::Collision& c) {
        engine::Collider* other = c.collider.Get();
        return other != nullptr ? other->Name() : "<destroyed>";
    }
    void Write(const char* hook, const std::string& other) {
        log->push_back(std::string(hook) + "(" + other + ")");
    }

    std::vector<std::string>* log; // owned by the test, outlives the probe
};
