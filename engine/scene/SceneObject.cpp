/*
 * Keeps an object's components, its cached activity flag and its scene membership in step, and
 * hands the lifecycle consequences to the SceneRuntime reached through the scene's manager.
 * Activity flows from parent to child along the transforms. The transform must be set before
 * activity, parent or path is asked for, since these read it unchecked.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

SceneObject::SceneObject(Scene& owner, std::string objectName) : scene(&owner), name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Last added first, so a component's destructor may still reach the transform.
    while (!components.empty())
        components.pop_back();
}

void SceneObject::SetLayer(int value) {
    Require(value >= 0 && value <= 31, "Layer must be in 0..31");
    layer = value;
}

void SceneObject::SetActive(bool value) {
    // Under an inactive parent, SetActive(true) only stores the flag; it takes effect when the
    // parent's own refresh reaches this object.
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform->Parent();
    const bool now = activeSelf && (parent == nullptr || parent->owner->activeInHierarchy);
    // Children depend on this object only through this flag, so an unchanged result ends the walk
    // here.
    if (now == activeInHierarchy) return;
    // Written before the runtime is told, because TryEnable reads it and would skip OnEnable on a
    // stale false.
    activeInHierarchy = now;
    SceneRuntime& runtime = scene->manager->Runtime();
    if (now) {
        runtime.ObjectActivated(*this);
    } else {
        runtime.ObjectDeactivated(*this);
    }
    // Index loop: callbacks may reparent children; a child seen twice is refreshed once.
    for (std::size_t i = 0; i < transform->children.size(); ++i)
        transform->children[i]->owner->RefreshActiveInHierarchy();
}

SceneObject* SceneObject::Parent() const {
    const Transform* parent = transform->Parent();
    return parent != nullptr ? parent->owner : nullptr;
}

std::size_t SceneObject::ChildObjectCount() const {
    return transform->children.size();
}

SceneObject& SceneObject::ChildObject(std::size_t index) const {
    return *transform->children[index]->owner;
}

std::string SceneObject::Path() const {
    std::string path = name;
    for (const SceneObject* o = Parent(); o != nullptr; o = o->Parent())
        path = o->name + "/" + path;
    return path;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t phaseMask) {
    Component& c = *component;
    c.owner = this;
    c.phaseMask = phaseMask;
    c.typeId = detail::ComponentTypeIdOf(typeid(c));
    MembershipChanged();
    components.push_back(std::move(component));
    // Comes last: outside a build this may run Awake and OnEnable at once, and they need the owner
    // set and the component findable by GetComponent.
    scene->manager->Runtime().ComponentAdded(c);
    return c;
}

void SceneObject::SetTransform(std::unique_ptr<Transform> t) {
    transform = t.get();
    t->owner = this;
    const Component& added = *t;
    t->typeId = detail::ComponentTypeIdOf(typeid(added));
    // Put at the front, so the destructor's pop from the back frees it last.
    components.insert(components.begin(), std::move(t));
}

void SceneObject::Destroy() {
    scene->manager->Runtime().DestroyObject(*this);
}

void SceneObject::DontDestroyOnLoad() {
    if (Parent() != nullptr) {
        Log::Warning(Str("DontDestroyOnLoad only works for root objects: ", Path()));
        return;
    }
    if (IsDestroyed()) return;
    SceneRuntime& runtime = scene->manager->Runtime();
    Scene& target = runtime.Persistent();
    if (scene == &target) return;
    // Must precede MoveToScene, which repoints scene to the target; afterwards the old root list
    // would be out of reach.
    std::erase(scene->roots, transform);
    runtime.MoveToScene(*this, target);
    target.roots.push_back(transform);
}

} // namespace engine
