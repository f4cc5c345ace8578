#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;          // engine/physics
struct Collision;        // engine/physics
class ContactDispatcher; // engine/physics delivers contacts through it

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
    const std::string& Name() const; // the owner's name

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const; // inline, below

    template <class T> T* GetComponent() const;

    // Routines. StartRoutine runs the routine at once up to its first co_await; on a component
    // that is not active and enabled (or already destroyed) it logs a warning, drops the routine
    // and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle); // empties the handle
    void StopAllRoutines();

    // Requests destruction of this component alone (deferred to the end of the frame).
    void Destroy();

protected:
    // Room for this many running routines, so that starting them later allocates nothing.
    void ReserveRoutines(std::size_t count) { routines.reserve(count); }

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

    template <class T, class C> friend auto ComponentCast(C* component);

    // Which per-frame callbacks the concrete type overrides (SceneRuntime::PhaseBits).
    std::uint8_t phaseMask = 0;
    // Dense id of the concrete type, given when the component is attached (0: none yet).
    std::uint32_t typeId = 0;
    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool awakePending = false;  // added inside a builder; Awake waits for the builder's end
    bool startQueued = false;   // waits in the start queue
    bool inPhaseLists = false;  // listed in the per-frame passes it overrides
    std::vector<RoutineHandle> routines;
};

namespace detail {
// The dense id of a concrete component type (1, 2, ...), the same for every object of it.
std::uint32_t ComponentTypeIdOf(const std::type_info& type);

// For each target type T, what turns a Component* of a given concrete type into a T*: the byte
// offset of the T subobject, worked out once by a dynamic_cast. One concrete type always keeps
// its bases at the same offsets, so later lookups are a table read.
inline constexpr std::int32_t CastUnknown = INT32_MIN;
inline constexpr std::int32_t CastNone = INT32_MIN + 1;
template <class T> struct CastTable {
    static inline std::vector<std::int32_t> offsets; // by type id; constant-initialized
};

template <class T, class C> T* SlowComponentCast(C* component, std::uint32_t typeId) {
    T* cast = dynamic_cast<T*>(component);
    if (typeId == 0) return cast; // not attached yet: nothing to remember
    auto& offsets = CastTable<std::remove_cv_t<T>>::offsets;
    if (offsets.size() <= typeId) offsets.resize(typeId + 1, CastUnknown);
    offsets[typeId] = cast == nullptr ? CastNone
                                      : static_cast<std::int32_t>(reinterpret_cast<const char*>(cast) -
                                                                  reinterpret_cast<const char*>(component));
    return cast;
}
} // namespace detail

// dynamic_cast for components without its cost: ComponentCast<RectTransform>(transform) is a T*
// (const T* from a const pointer) or nullptr. The first lookup of a concrete type for a target T
// runs a dynamic_cast; every later one reads a table. T may be any type a component derives
// from, interfaces included. Single-threaded, like the scene.
template <class T, class C> auto ComponentCast(C* component) {
    static_assert(std::is_base_of_v<Component, std::remove_cv_t<C>>, "ComponentCast starts from a component");
    using Target = std::conditional_t<std::is_const_v<C>, const T, T>;
    if (component == nullptr) return static_cast<Target*>(nullptr);
    if constexpr (std::is_base_of_v<T, std::remove_cv_t<C>>) {
        return static_cast<Target*>(component); // an upcast
    } else {
        const std::uint32_t id = component->typeId;
        const auto& offsets = detail::CastTable<std::remove_cv_t<T>>::offsets;
        if (id != 0 && id < offsets.size()) {
            const std::int32_t offset = offsets[id];
            if (offset == detail::CastNone) return static_cast<Target*>(nullptr);
            if (offset != detail::CastUnknown) {
                using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
                return reinterpret_cast<Target*>(reinterpret_cast<Byte*>(component) + offset);
            }
        }
        return detail::SlowComponentCast<Target>(component, id);
    }
}

} // namespace engine

#include "engine/scene/SceneObject.h"

inline bool engine::Component::IsActiveAndEnabled() const {
    return enabled && owner != nullptr && owner->ActiveInHierarchy();
}

template <class T> T* engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
