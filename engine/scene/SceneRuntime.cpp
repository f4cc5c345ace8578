#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
// Calls one lifecycle callback; an exception stops only that call.
template <class Fn> void Guarded(Component& c, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        SceneRuntime::Report(c, std::current_exception());
    }
}

constexpr int OperationsOrder = StepOrder::Components - 50; // scene loads before the components
constexpr int StartsOrder = StepOrder::Components - 1;      // queued Starts before the pass
} // namespace

void SceneRuntime::Report(const Component& c, std::exception_ptr error) {
    ReportException(c.owner != nullptr ? c.owner->Path() : std::string("component"), std::move(error));
}

SceneRuntime::SceneRuntime(SceneManager& owner, FrameLoop& frameLoop)
    : manager(&owner), loop(&frameLoop), scheduler(frameLoop) {
    // The constructor is private; SceneRuntime is the scenes' factory.
    persistent.reset(new Scene(owner, "DontDestroyOnLoad", -1));
    persistent->loaded = true;
    SceneObject::MembershipChanged(); // a new manager: lookups cached for another one are stale
    // Room for a battle's worth of components, so that a copy made mid-battle (a pooled shell,
    // a crash effect) joins the frame's lists without growing them.
    constexpr std::size_t PhaseListRoom = 2048;
    updateList.reserve(PhaseListRoom);
    lateUpdateList.reserve(PhaseListRoom);
    fixedUpdateList.reserve(PhaseListRoom);
    pendingStart.reserve(PhaseListRoom);
    startBatch.reserve(PhaseListRoom);

    steps += loop->AddStep(FramePhase::FixedUpdate, StartsOrder, [this] { RunStarts(); });
    steps += loop->AddStep(FramePhase::FixedUpdate, StepOrder::Components, [this] { RunFixedUpdate(); });
    steps += loop->AddStep(FramePhase::Update, OperationsOrder, [this] { RunOperations(); });
    steps += loop->AddStep(FramePhase::Update, StartsOrder, [this] { RunStarts(); });
    steps += loop->AddStep(FramePhase::Update, StepOrder::Components, [this] { RunUpdate(); });
    steps += loop->AddStep(FramePhase::LateUpdate, StepOrder::Components, [this] { RunLateUpdate(); });
    steps += loop->AddStep(FramePhase::Cleanup, StepOrder::Destruction, [this] { RunCleanup(); });
}

SceneRuntime::~SceneRuntime() {
    steps.Clear();
    FreeAll();
}

void SceneRuntime::FreeAll() {
    if (!persistent) return; // already freed
    // Mark everything dead first so handles read empty while routine frames are destroyed,
    // then stop the routines, then free the objects.
    auto markAll = [](Scene& s) {
        for (auto& o : s.objects) {
            o->destroyed = true;
            for (auto& c : o->components)
                c->destroyed = true;
        }
    };
    markAll(*persistent);
    for (auto& s : loaded)
        markAll(*s);
    for (auto& s : dying)
        markAll(*s);
    scheduler.StopAll();
    pendingAwake.clear();
    pendingStart.clear();
    updateList.clear();
    lateUpdateList.clear();
    fixedUpdateList.clear();
    destroyedObjects.clear();
    destroyedComponents.clear();
    operations.clear();
    active = nullptr;
    loaded.clear();
    dying.clear();
    persistent.reset();
    SceneObject::MembershipChanged();
}

// Lifecycle

void SceneRuntime::Awaken(Component& c) {
    if (c.awoken || c.destroyed) return;
    c.awoken = true;
    Guarded(c, [&] { c.Awake(); });
}

void SceneRuntime::TryEnable(Component& c) {
    if (!c.awoken || c.enabledCalled || c.destroyed || !c.enabled || !c.owner->activeInHierarchy) return;
    c.enabledCalled = true;
    Guarded(c, [&] { c.OnEnable(); });
    if (!c.started && !c.startQueued) {
        c.startQueued = true;
        pendingStart.push_back(&c);
    }
}

void SceneRuntime::Disable(Component& c) {
    StopRoutines(c);
    if (!c.enabledCalled) return;
    c.enabledCalled = false;
    Guarded(c, [&] { c.OnDisable(); });
}

void SceneRuntime::StopRoutines(Component& c) {
    // Index loop: a routine's destructors may start another routine on this component.
    for (std::size_t i = 0; i < c.routines.size(); ++i)
        scheduler.Stop(c.routines[i]);
    c.routines.clear();
}

void SceneRuntime::ComponentAdded(Component& c) {
    SceneObject& o = *c.owner;
    if (o.destroyed) {
        c.destroyed = true; // freed with its object
        return;
    }
    if (buildDepth > 0) {
        c.awakePending = true;
        pendingAwake.push_back(&c);
        return;
    }
    if (!o.activeInHierarchy) return; // Awake waits for activation
    Awaken(c);
    TryEnable(c);
}

void SceneRuntime::ObjectActivated(SceneObject& o) {
    if (o.destroyed) return;
    // Index loop: OnEnable may add components (which then run their own Awake at once).
    for (std::size_t i = 0; i < o.components.size(); ++i) {
        Component& c = *o.components[i];
        if (c.awakePending) continue;
        Awaken(c);
        TryEnable(c);
    }
}

void SceneRuntime::ObjectDeactivated(SceneObject& o) {
    for (std::size_t i = 0; i < o.components.size(); ++i)
        Disable(*o.components[i]);
}

void SceneRuntime::ComponentEnabled(Component& c) {
    if (c.awakePending || c.destroyed) return;
    TryEnable(c);
}

void SceneRuntime::ComponentDisabled(Component& c) {
    Disable(c);
}

void SceneRuntime::BeginBuild(Scene* scene) {
    ++buildDepth;
    buildingScenes.push_back(scene);
}

void SceneRuntime::EndBuild() {
    buildingScenes.pop_back();
    if (--buildDepth > 0) return;
    // Awake and OnEnable in the order the components were added. Taken out first: an Awake
    // may build a template of its own, which flushes its own batch.
    std::vector<Component*> batch;
    batch.swap(pendingAwake);
    for (Component* c : batch) {
        c->awakePending = false;
        if (c->destroyed || !c->owner->activeInHierarchy) continue;
        Awaken(*c);
        TryEnable(*c);
    }
}

void SceneRuntime::RunStarts() {
    if (pendingStart.empty()) return;
    // Components queued from here on (by these Starts or by the pass after) start next time.
    startBatch.swap(pendingStart);
    for (std::size_t i = 0; i < startBatch.size(); ++i) {
        Component& c = *startBatch[i];
        c.startQueued = false;
        if (c.destroyed || c.started || !c.enabledCalled) continue; // re-queued when enabled again
        c.started = true;
        Guarded(c, [&] { c.Start(); });
        if (!c.inPhaseLists && !c.destroyed) {
            c.inPhaseLists = true;
            if (c.phaseMask & UpdateBit) updateList.push_back(&c);
            if (c.phaseMask & LateUpdateBit) lateUpdateList.push_back(&c);
            if (c.phaseMask & FixedUpdateBit) fixedUpdateList.push_back(&c);
        }
    }
    startBatch.clear();
}

// The passes read the list size once: components join only in RunStarts and leave only in
// Cleanup, so the lists never change under the loop.
void SceneRuntime::RunFixedUpdate() {
    for (std::size_t i = 0, n = fixedUpdateList.size(); i < n; ++i) {
        Component* c = fixedUpdateList[i];
        if (!c->enabledCalled || c->destroyed) continue;
        try {
            c->FixedUpdate();
        } catch (...) {
            Report(*c, std::current_exception());
        }
    }
}

void SceneRuntime::RunUpdate() {
    for (std::size_t i = 0, n = updateList.size(); i < n; ++i) {
        Component* c = updateList[i];
        if (!c->enabledCalled || c->destroyed) continue;
        try {
            c->Update();
        } catch (...) {
            Report(*c, std::current_exception());
        }
    }
}

void SceneRuntime::RunLateUpdate() {
    for (std::size_t i = 0, n = lateUpdateList.size(); i < n; ++i) {
        Component* c = lateUpdateList[i];
        if (!c->enabledCalled || c->destroyed) continue;
        try {
            c->LateUpdate();
        } catch (...) {
            Report(*c, std::current_exception());
        }
    }
}

SceneManager::FrameCallbackCounts SceneRuntime::FrameCallbacks() const {
    auto live = [](const std::vector<Component*>& list) {
        return static_cast<std::size_t>(std::count_if(
            list.begin(), list.end(), [](const Component* c) { return c->enabledCalled && !c->destroyed; }));
    };
    return {live(updateList), live(lateUpdateList), live(fixedUpdateList)};
}

// Destruction

void SceneRuntime::MarkDestroyed(SceneObject& o) {
    o.destroyed = true;
    for (auto& c : o.components) {
        c->destroyed = true;
        StopRoutines(*c);
    }
    for (Transform* child : o.transform->children)
        MarkDestroyed(child->Owner());
}

void SceneRuntime::DestroyObject(SceneObject& o) {
    if (o.destroyed) return;
    SceneObject::MembershipChanged();
    MarkDestroyed(o);
    destroyedObjects.push_back(&o);
    purgeNeeded = true;
}

void SceneRuntime::DestroyComponent(Component& c) {
    if (c.destroyed) return;
    SceneObject::MembershipChanged();
    c.destroyed = true;
    StopRoutines(c);
    destroyedComponents.push_back(&c);
    purgeNeeded = true;
}

void SceneRuntime::FinalCallbacks(Component& c) {
    if (c.enabledCalled) {
        c.enabledCalled = false;
        Guarded(c, [&] { c.OnDisable(); });
    }
    if (c.awoken) {
        c.awoken = false; // OnDestroy once
        Guarded(c, [&] { c.OnDestroy(); });
    }
}

void SceneRuntime::FinalCallbacks(SceneObject& o) {
    for (std::size_t i = 0; i < o.components.size(); ++i)
        FinalCallbacks(*o.components[i]);
    for (std::size_t i = 0; i < o.transform->children.size(); ++i)
        FinalCallbacks(o.transform->children[i]->Owner());
}

void SceneRuntime::PurgeDestroyed() {
    if (!purgeNeeded) return;
    auto dead = [](const Component* c) { return c->destroyed; };
    std::erase_if(updateList, dead);
    std::erase_if(lateUpdateList, dead);
    std::erase_if(fixedUpdateList, dead);
    std::erase_if(pendingStart, dead);
    std::erase_if(pendingAwake, dead);
    purgeNeeded = false;
}

void SceneRuntime::FreeComponent(Component& c) {
    SceneObject& o = *c.owner;
    std::erase_if(o.components, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void SceneRuntime::FreeObjects(std::vector<SceneObject*>& batch) {
    // Only the topmost queued objects are freed directly; a queued descendant goes with its
    // ancestor. Nothing is freed before every object has been looked at.
    for (SceneObject* o : batch)
        o->cleanupMark = true;
    std::vector<Scene*> scenes;
    std::vector<SceneObject*> subtree;
    for (SceneObject* o : batch) {
        bool ancestorQueued = false;
        for (SceneObject* a = o->Parent(); a != nullptr && !ancestorQueued; a = a->Parent())
            ancestorQueued = a->cleanupMark;
        if (ancestorQueued) continue;
        Transform& t = *o->transform;
        if (t.parent != nullptr) {
            std::erase(t.parent->children, &t);
            t.parent = nullptr;
        }
        subtree.assign(1, o);
        for (std::size_t i = 0; i < subtree.size(); ++i) {
            subtree[i]->freeing = true;
            for (Transform* child : subtree[i]->transform->children)
                subtree.push_back(&child->Owner());
        }
        if (std::find(scenes.begin(), scenes.end(), o->scene) == scenes.end()) scenes.push_back(o->scene);
    }
    std::vector<std::unique_ptr<SceneObject>> doomed;
    for (Scene* scene : scenes) {
        std::erase_if(scene->roots, [](const Transform* t) { return t->Owner().freeing; });
        for (auto& p : scene->objects)
            if (p->freeing) doomed.push_back(std::move(p));
        std::erase(scene->objects, nullptr);
    }
    // Newest first: children, made after their parents, go before them.
    while (!doomed.empty())
        doomed.pop_back();
}

void SceneRuntime::RunCleanup() {
    // OnDestroy may destroy more; repeat until nothing is queued.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        objectBatch.swap(destroyedObjects);
        componentBatch.swap(destroyedComponents);
        for (Component* c : componentBatch)
            if (!c->owner->destroyed) FinalCallbacks(*c); // else handled with its object
        for (SceneObject* o : objectBatch)
            FinalCallbacks(*o);
        PurgeDestroyed();
        for (Component* c : componentBatch)
            if (!c->owner->destroyed) FreeComponent(*c);
        FreeObjects(objectBatch);
        componentBatch.clear();
        objectBatch.clear();
    }
    PurgeDestroyed();
    // Unloaded scenes go once their objects are gone.
    std::erase_if(dying, [](const std::unique_ptr<Scene>& s) { return s->objects.empty(); });
}

// Scenes

const SceneRuntime::RegisteredScene* SceneRuntime::FindRegistered(std::string_view name) const {
    for (const auto& s : registeredScenes)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneRuntime::RegisteredTemplate* SceneRuntime::FindTemplate(std::string_view name) const {
    for (const auto& t : templates)
        if (t.name == name) return &t;
    return nullptr;
}

void SceneRuntime::SetActive(Scene* scene) {
    if (scene == active) return;
    active = scene;
    if (scene != nullptr) manager->ActiveSceneChanged().Emit(*scene);
}

void SceneRuntime::MoveToScene(SceneObject& subtreeRoot, Scene& target) {
    Scene& from = *subtreeRoot.scene;
    if (&from == &target) return;
    SceneObject::MembershipChanged();
    std::vector<SceneObject*> subtree{&subtreeRoot};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform->children)
            subtree.push_back(&child->Owner());
    for (SceneObject* o : subtree) {
        auto it = std::find_if(from.objects.begin(), from.objects.end(),
                               [&](const std::unique_ptr<SceneObject>& p) { return p.get() == o; });
        if (it == from.objects.end()) continue;
        target.objects.push_back(std::move(*it));
        from.objects.erase(it);
        o->scene = &target;
    }
}

Scene& SceneRuntime::BuildScene(const RegisteredScene& entry, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // No active scene while the others go, so no notice names a scene about to go too.
        active = nullptr;
        // Unload back to front so the notices name the newest scene first.
        while (!loaded.empty())
            UnloadScene(*loaded.back());
    }
    // Copy: the builder may register more scenes and move the entry.
    const SceneBuilder builder = entry.builder;
    loaded.push_back(std::unique_ptr<Scene>(new Scene(*manager, entry.name, entry.buildIndex)));
    Scene& scene = *loaded.back();
    if (mode == LoadSceneMode::Single || active == nullptr) SetActive(&scene);
    {
        struct Scope {
            SceneRuntime& runtime;
            ~Scope() { runtime.EndBuild(); }
        } scope{*this};
        BeginBuild(&scene);
        try {
            if (builder) builder(scene);
        } catch (...) {
            scene.loaded = true; // what was built stays, as a loaded scene, for the caller to see
            throw;
        }
    }
    scene.loaded = true;
    manager->SceneLoaded().Emit(scene, mode);
    return scene;
}

void SceneRuntime::UnloadScene(Scene& scene) {
    Require(&scene != persistent.get(), "The persistent scene cannot be unloaded");
    auto it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == loaded.end()) return;
    // Handles to the scene and its objects read empty from here; the memory goes in Cleanup.
    for (Transform* root : scene.roots)
        DestroyObject(root->Owner());
    scene.loaded = false;
    scene.destroyed = true;
    dying.push_back(std::move(*it));
    loaded.erase(it);
    if (active == &scene) {
        active = nullptr;
        SetActive(loaded.empty() ? nullptr : loaded.front().get());
    }
    // The scene object lives until Cleanup, so the notice may still read it.
    manager->SceneUnloaded().Emit(scene);
}

void SceneRuntime::RunOperations() {
    if (operations.empty()) return;
    const int frame = loop->FrameCount();
    bool heldBack = false; // an earlier operation is not done: later ones may not finish
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (operations[i].startFrame >= frame) {
            heldBack = true;
            continue;
        }
        std::shared_ptr<AsyncOperation> op = operations[i].op;
        if (operations[i].unload) {
            if (heldBack) continue;
            if (Scene* scene = operations[i].scene.Get()) UnloadScene(*scene);
            // A scene unloaded by other means in between counts as done.
        } else {
            PendingOperation& p = operations[i];
            if (op->progress < 0.9f) {
                ++p.framesDone;
                op->progress = p.framesDone >= p.totalFrames ? 0.9f
                                                             : 0.9f * static_cast<float>(p.framesDone) /
                                                                   static_cast<float>(p.totalFrames);
                heldBack = true;
                continue;
            }
            if (heldBack || !op->allowActivation) {
                heldBack = true;
                continue;
            }
            const RegisteredScene* entry = FindRegistered(op->sceneName);
            const LoadSceneMode mode = p.mode;
            op->progress = 1.0f; // before the build: the loaded notice already sees it done
            op->done = true;
            if (entry != nullptr) {
                try {
                    BuildScene(*entry, mode);
                } catch (...) {
                    ReportException(Str("scene ", op->sceneName), std::current_exception());
                }
            }
        }
        op->progress = 1.0f;
        op->done = true;
        operations[i].op = nullptr; // finished; removed below
        op->completed.Emit();
    }
    std::erase_if(operations, [](const PendingOperation& p) { return p.op == nullptr; });
}

} // namespace engine
