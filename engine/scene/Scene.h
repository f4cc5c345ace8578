#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class SceneManager;

// A loaded scene: owns its scene objects. Made by SceneManager from a registered builder.
class Scene final : public Object {
public:
    ~Scene() override;

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    int BuildIndex() const { return buildIndex; }

    // Creates an object at the root of this scene, or under parent (which must be in this scene).
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // The same with a transform of a given subclass (RectTransform for UI objects).
    template <class TransformT, class... Args>
    SceneObject& CreateObjectWith(std::string objectName, SceneObject* parent, Args&&... args);
    // An object with one component of type T; returns the component.
    template <class T, class... Args> T& Spawn(std::string objectName, Args&&... args);

    std::vector<SceneObject*> RootObjects() const;
    // "Root/Child" path from the scene root; nullptr when not found.
    SceneObject* Find(std::string_view path) const;
    std::size_t ObjectCount() const;

    template <class T>
    void CollectComponents(std::vector<T*>& out, IncludeInactive inactive, bool firstOnly) const;

private:
    friend class SceneManager;
    friend class SceneRuntime;
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    Scene(SceneManager& manager, std::string sceneName, int index);
    SceneObject& AddObject(std::unique_ptr<Transform> transform, std::string objectName, SceneObject* parent,
                           std::uint8_t phaseMask = 0);

    SceneManager* manager = nullptr;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<std::unique_ptr<SceneObject>> objects; // creation order
    std::vector<Transform*> roots;                     // root objects in sibling order
};

template <class TransformT, class... Args>
SceneObject& Scene::CreateObjectWith(std::string objectName, SceneObject* parent, Args&&... args) {
    static_assert(std::is_base_of_v<Transform, TransformT>);
    return AddObject(std::make_unique<TransformT>(std::forward<Args>(args)...), std::move(objectName), parent,
                     SceneObject::PhaseMaskOf<TransformT>());
}

template <class T, class... Args> T& Scene::Spawn(std::string objectName, Args&&... args) {
    return CreateObject(std::move(objectName)).AddComponent<T>(std::forward<Args>(args)...);
}

template <class T>
void Scene::CollectComponents(std::vector<T*>& out, IncludeInactive inactive, bool firstOnly) const {
    for (const auto& o : objects) {
        if (o->IsDestroyed() || (inactive == IncludeInactive::No && !o->ActiveInHierarchy())) continue;
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed()) continue;
            if (T* t = ComponentCast<T>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
        }
    }
}

} // namespace engine
