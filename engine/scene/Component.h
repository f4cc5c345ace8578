#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;       // engine/physics
struct Collision;     // engine/physics
class ContactDispatcher;  // engine/physics delivers contacts through it

// Base of every behaviour attached to a SceneObject. The object owns it.
//
// Lifecycle, as the scene drives it:
//   Awake      once, when the component first exists on an active object (deferred to the end
//              of a scene build or template instantiation, so builders can set fields first);
//   OnEnable   each time it becomes enabled and active in the hierarchy;
//   Start      once, before its first Update (a component added during an update pass starts
//              on the next frame);
//   Update / LateUpdate per frame, FixedUpdate per fixed step, while enabled and active;
//   OnDisable  each time it stops being enabled and active (also before destruction);
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed,
//              if Awake ran.
// Disabling or destroying a component stops its routines, and so does deactivating its
// object (or an ancestor). Destroy is a request: the handle reads empty at once, Update and
// the other per-frame callbacks stop, and OnDisable/OnDestroy run in the frame's Cleanup.
// Per-frame callbacks cost nothing for a component that does not override them.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;  // the owner's name

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines. StartRoutine runs the routine at once up to its first co_await; on a component
    // that is not active and enabled (or already destroyed) it logs a warning, drops the routine
    // and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);  // empties the handle
    void StopAllRoutines();

    // Requests destruction of this component alone (deferred to the end of the frame).
    void Destroy();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered by the physics step to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneManager;
    friend class SceneRuntime;
    friend class ContactDispatcher;

    // Which per-frame callbacks the concrete type overrides (SceneRuntime::PhaseBits).
    std::uint8_t phaseMask = 0;
    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;   // OnEnable ran and OnDisable has not yet
    bool awakePending = false;    // added inside a builder; Awake waits for the builder's end
    bool startQueued = false;     // waits in the start queue
    bool inPhaseLists = false;    // listed in the per-frame passes it overrides
    std::vector<RoutineHandle> routines;
};

} // namespace engine

#include "engine/scene/SceneObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
