/*
 * Creates, looks up and frees the objects of one scene. CreateObject and CreateObjectWith both end
 * in AddObject, which pairs a new SceneObject with its Transform, links the pair into the
 * hierarchy and then hands the transform to the runtime. The objects list owns them in creation
 * order, while roots only points at the top-level transforms. Destroyed objects can still be
 * listed, so the queries test IsDestroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Require.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

Scene::Scene(SceneManager& owner, std::string sceneName, int index)
    : manager(&owner), name(std::move(sceneName)), buildIndex(index) {}

Scene::~Scene() {
    // Newest first: children, made after their parents, go before them.
    roots.clear();
    // Popped one by one because vector::clear promises no order of destruction.
    while (!objects.empty())
        objects.pop_back();
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    return AddObject(std::make_unique<Transform>(), std::move(objectName), parent);
}

SceneObject& Scene::AddObject(std::unique_ptr<Transform> transform, std::string objectName,
                              SceneObject* parent, std::uint8_t phaseMask) {
    Require(parent == nullptr || &parent->GetScene() == this,
            "A parent must be in the scene the object is created in");
    // The constructor is private to keep creation here, so make_unique cannot be used.
    std::unique_ptr<SceneObject> created(new SceneObject(*this, std::move(objectName)));
    SceneObject& o = *created;
    Transform* t = transform.get();
    t->phaseMask = phaseMask;
    SceneObject::MembershipChanged();
    o.SetTransform(std::move(transform));
    if (parent != nullptr) {
        t->parent = &parent->GetTransform();
        t->parent->children.push_back(t);
        // Under an inactive parent the child starts inactive in the hierarchy as well.
        o.activeInHierarchy = parent->ActiveInHierarchy();
        // A child made under an object that is being destroyed goes with it.
        if (parent->IsDestroyed()) o.destroyed = true;
    } else {
        roots.push_back(t);
    }
    objects.push_back(std::move(created));
    // Comes last so that the runtime receives a transform that already has its owner, parent link
    // and active state.
    manager->Runtime().ComponentAdded(*t);
    return o;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots.size());
    for (Transform* t : roots)
        if (!t->Owner().IsDestroyed()) out.push_back(&t->Owner());
    return out;
}

// For "A/B/C" it matches the roots against "A" and passes "B/C" to Transform::Find. When several
// roots share a name, one without the rest of the path does not end the search.
SceneObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* t : roots) {
        SceneObject& o = t->Owner();
        if (o.IsDestroyed() || o.Name() != first) continue;
        if (slash == std::string_view::npos) return &o;
        if (Transform* found = t->Find(path.substr(slash + 1))) return &found->Owner();
    }
    return nullptr;
}

std::size_t Scene::ObjectCount() const {
    std::size_t n = 0;
    for (const auto& o : objects)
        if (!o->IsDestroyed()) ++n;
    return n;
}

} // namespace engine
