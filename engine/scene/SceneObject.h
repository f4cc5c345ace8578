#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

enum class IncludeInactive { No, Yes };

// A named node of a scene: tag, layer, active flag, a Transform and components.
// Created only by Scene (CreateObject, Spawn, Instantiate); owned by its scene.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value); // 0..31

    // Active state: an object is active in the hierarchy when it and all its ancestors are.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform; }
    template <class T = Transform> T& GetTransformAs() const; // Require: the transform is a T
    Scene& GetScene() const { return *scene; }
    SceneObject* Parent() const;
    std::string Path() const; // "Root/Child/Self", for logs

    // Components
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const; // self first
    template <class T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive inactive = IncludeInactive::No) const;
    template <class T> T* GetComponentInParent() const; // self first
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Counts every change that can change what a lookup across objects finds: an object created,
    // destroyed, reparented or reordered among its siblings, a component added or destroyed.
    // Caches of such lookups (a canvas's root canvas and scaler) compare it.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion; }
    // Counts the changes to what a scan of the scenes' components finds, whatever the objects'
    // activity: an object created, destroyed or moved to another scene, a component added or
    // destroyed. Reparenting and reordering within a scene do not count (a scan walks each
    // scene's objects in creation order), so caches of scans survive a pooled copy's reparenting.
    static std::uint64_t MembershipVersion() { return membershipVersion; }

    // Requests destruction of the object, its children and components (deferred to frame end).
    void Destroy();
    // Moves the object (a root) to the scene that survives scene loads.
    void DontDestroyOnLoad();

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend class SceneRuntime;
    SceneObject(Scene& owner, std::string objectName);
    static void HierarchyChanged() { ++hierarchyVersion; }
    static void MembershipChanged() {
        ++membershipVersion;
        ++hierarchyVersion;
    }
    static inline std::uint64_t hierarchyVersion = 0;
    static inline std::uint64_t membershipVersion = 0;
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t phaseMask);
    // Which per-frame callbacks T overrides: &T::Update names Component::Update (accessible
    // here, a friend) exactly when T does not override it.
    template <class T> static constexpr std::uint8_t PhaseMaskOf() {
        std::uint8_t mask = 0;
        if constexpr (!requires {
                          { &T::Update } -> std::same_as<void (Component::*)()>;
                      })
            mask |= 1;
        if constexpr (!requires {
                          { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
                      })
            mask |= 2;
        if constexpr (!requires {
                          { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
                      })
            mask |= 4;
        return mask;
    }
    void SetTransform(std::unique_ptr<Transform> t);
    void RefreshActiveInHierarchy();
    // The children's objects, without needing Transform complete (this header and
    // Transform.h include each other).
    std::size_t ChildObjectCount() const;
    SceneObject& ChildObject(std::size_t index) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, IncludeInactive inactive, bool firstOnly) const;

    Scene* scene = nullptr;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool cleanupMark = false;       // in the Cleanup batch being freed
    bool freeing = false;           // in a subtree being freed
    Transform* transform = nullptr; // also held in components[0]
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace engine

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T> T& SceneObject::GetTransformAs() const {
    T* t = ComponentCast<T>(transform);
    Require(t != nullptr, [&] { return "SceneObject " + name + " has no transform of the requested type"; });
    return *t;
}

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    static_assert(!std::is_base_of_v<Transform, T>, "a transform is created with its object");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), PhaseMaskOf<T>()));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, IncludeInactive inactive, bool firstOnly) const {
    if (IsDestroyed() || (inactive == IncludeInactive::No && !activeInHierarchy)) return;
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (T* t = ComponentCast<T>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
    for (std::size_t i = 0, n = ChildObjectCount(); i < n; ++i) {
        ChildObject(i).CollectInChildren(out, inactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> T* SceneObject::GetComponentInChildren(IncludeInactive inactive) const {
    std::vector<T*> out;
    CollectInChildren(out, inactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(IncludeInactive inactive) const {
    std::vector<T*> out;
    CollectInChildren(out, inactive, false);
    return out;
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->Parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
