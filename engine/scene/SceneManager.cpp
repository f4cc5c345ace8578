/*
 * Fronts the SceneRuntime, which holds the registered scenes, the templates, the pending
 * operations and the loaded scenes. Synchronous loads and Instantiate do their work within the
 * call, whereas the asynchronous calls only queue a PendingOperation and return the AsyncOperation
 * shared with it. Managers also form a chain, so that destroying the current one brings back the
 * one before it. Scenes and templates must be registered before they are loaded or instantiated by
 * name.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
SceneManager*& CurrentManager() {
    static SceneManager* current = nullptr;
    return current;
}

// One record per living manager; previous is the manager that was current when this one was
// constructed, or null for the first.
struct ManagerLink {
    SceneManager* manager;
    SceneManager* previous;
};
std::vector<ManagerLink>& Links() {
    static std::vector<ManagerLink> links;
    return links;
}
} // namespace

SceneManager::SceneManager(FrameLoop& loop) : impl(std::make_unique<SceneRuntime>(*this, loop)) {
    // The link must be stored before the next line overwrites the current manager, or previous
    // would point at this manager itself.
    Links().push_back({this, CurrentManager()});
    CurrentManager() = this;
}

SceneManager::~SceneManager() {
    // Free the scenes while this manager is still reachable from their objects.
    impl->FreeAll();
    auto& links = Links();
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].manager != this) continue;
        SceneManager* previous = links[i].previous;
        if (CurrentManager() == this) CurrentManager() = previous;
        // Managers may die in any order, so links to this one are redirected past it. With A, B
        // and C made in turn, destroying B leaves C current and changes C's previous from B to A;
        // destroying C then makes A current instead of a freed B.
        for (auto& l : links)
            if (l.previous == this) l.previous = previous;
        links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

SceneManager& SceneManager::Current() {
    SceneManager* m = CurrentManager();
    Require(m != nullptr, "No SceneManager exists");
    return *m;
}

SceneManager* SceneManager::TryCurrent() {
    return CurrentManager();
}

RoutineScheduler& SceneManager::Routines() const {
    return impl->scheduler;
}

FrameLoop& SceneManager::Loop() const {
    return *impl->loop;
}

SceneManager::FrameCallbackCounts SceneManager::FrameCallbacks() const {
    return impl->FrameCallbacks();
}

// Registration

void SceneManager::RegisterScene(std::string sceneName, SceneBuilder builder, int asyncLoadFrames) {
    Require(!sceneName.empty(), "A scene needs a name");
    auto& scenes = impl->registeredScenes;
    for (auto& s : scenes)
        if (s.name == sceneName) {
            // The entry keeps its place and its index, so replacing a builder does not renumber
            // the scenes.
            s.builder = std::move(builder); // registering again replaces the builder
            s.asyncLoadFrames = asyncLoadFrames;
            return;
        }
    // The index is the position in registration order, starting at 0.
    const int index = static_cast<int>(scenes.size());
    scenes.push_back({std::move(sceneName), std::move(builder), asyncLoadFrames, index});
}

bool SceneManager::HasScene(std::string_view sceneName) const {
    return impl->FindRegistered(sceneName) != nullptr;
}

void SceneManager::RegisterTemplate(std::string templateName, TemplateBuilder builder) {
    // The empty factory makes Instantiate create the root with a plain Transform. Registering an
    // existing name this way also drops a factory it had before.
    RegisterTemplateWithRoot(std::move(templateName), std::move(builder), {});
}

void SceneManager::RegisterTemplateWithRoot(std::string templateName, TemplateBuilder builder,
                                            TemplateRootFactory root) {
    Require(!templateName.empty(), "A template needs a name");
    for (auto& t : impl->templates)
        if (t.name == templateName) {
            t.builder = std::move(builder);
            t.root = std::move(root);
            return;
        }
    impl->templates.push_back({std::move(templateName), std::move(builder), std::move(root)});
}

bool SceneManager::HasTemplate(std::string_view templateName) const {
    return impl->FindTemplate(templateName) != nullptr;
}

// Loading

Scene& SceneManager::LoadScene(std::string_view sceneName, LoadSceneMode mode) {
    const SceneRuntime::RegisteredScene* entry = impl->FindRegistered(sceneName);
    Require(entry != nullptr, [&] { return Str("Unknown scene \"", sceneName, "\""); });
    return impl->BuildScene(*entry, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    const SceneRuntime::RegisteredScene* entry = impl->FindRegistered(sceneName);
    Require(entry != nullptr, [&] { return Str("Unknown scene \"", sceneName, "\""); });
    auto op = std::make_shared<AsyncOperation>();
    // A copy of the name, so the operation does not depend on the registration entry staying in
    // place.
    op->sceneName = entry->name;
    SceneRuntime::PendingOperation pending;
    pending.op = op;
    pending.mode = mode;
    pending.startFrame = impl->loop->FrameCount();
    pending.totalFrames = entry->asyncLoadFrames;
    // With no frames to wait, progress starts at the 0.9 hold point and only the activation
    // remains. With the default of 3 frames it starts at 0.
    if (pending.totalFrames <= 0) op->progress = 0.9f;
    impl->operations.push_back(std::move(pending));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    Require(&scene != &impl->Persistent(), "The persistent scene cannot be unloaded");
    // A repeated request shares the first operation, so the scene is not queued for unloading
    // twice and both callers watch the same progress.
    for (auto& p : impl->operations)
        if (p.unload && p.scene.Get() == &scene) return p.op;
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = scene.Name();
    // A scene that is not loaded has nothing to queue: the operation comes back already done, and
    // Completed is not raised here. Callers should therefore check IsDone before waiting for the
    // signal.
    if (!scene.IsLoaded()) {
        op->progress = 1.0f;
        op->done = true;
        return op;
    }
    SceneRuntime::PendingOperation pending;
    pending.op = op;
    pending.unload = true;
    // A handle rather than a pointer, because the scene may be destroyed while the operation waits
    // in the queue; the handle then reads empty.
    pending.scene = Handle<Scene>(scene);
    pending.startFrame = impl->loop->FrameCount();
    impl->operations.push_back(std::move(pending));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName) {
    if (Scene* scene = GetSceneByName(sceneName)) return UnloadSceneAsync(*scene);
    Log::Warning(Str("UnloadSceneAsync: no loaded scene named \"", sceneName, "\""));
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(sceneName);
    op->progress = 1.0f;
    op->done = true;
    return op;
}

Scene* SceneManager::ActiveScene() const {
    return impl->active;
}

// Refuses with false, not a contract error, and leaves the active scene as it was.
bool SceneManager::SetActiveScene(Scene& scene) {
    if (&scene == &impl->Persistent() || !scene.IsLoaded()) return false;
    impl->SetActive(&scene);
    return true;
}

// The same name can be loaded more than once; the first match in the loaded list wins.
Scene* SceneManager::GetSceneByName(std::string_view sceneName) const {
    for (const auto& s : impl->loaded)
        if (s->Name() == sceneName) return s.get();
    return nullptr;
}

int SceneManager::SceneCount() const {
    return static_cast<int>(impl->loaded.size());
}

// The index counts positions in the loaded list and is unrelated to Scene::BuildIndex. An index
// out of range gives nullptr.
Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return impl->loaded[static_cast<std::size_t>(index)].get();
}

Scene& SceneManager::PersistentScene() {
    return impl->Persistent();
}

// Templates

SceneObject& SceneManager::Instantiate(std::string_view templateName, SceneObject* parent) {
    const SceneRuntime::RegisteredTemplate* entry = impl->FindTemplate(templateName);
    Require(entry != nullptr, [&] { return Str("Unknown template \"", templateName, "\""); });
    // The parent's scene comes first, then the scene being built, then the active one. An object
    // instantiated inside a scene builder thus lands in that scene even while another is active.
    Scene* scene = parent != nullptr ? &parent->GetScene() : impl->BuildingScene();
    if (scene == nullptr) scene = impl->active;
    Require(scene != nullptr, "Instantiate needs a parent or an active scene");
    // Copies: the builder may register templates.
    const TemplateBuilder builder = entry->builder;
    const TemplateRootFactory rootFactory = entry->root;
    // Ends the build from a destructor, so BeginBuild is matched on a normal return and also when
    // the factory or the builder throws.
    struct Scope {
        SceneRuntime& runtime;
        ~Scope() { runtime.EndBuild(); }
    } scope{*impl};
    impl->BeginBuild(scene);
    SceneObject& root = rootFactory ? rootFactory(*scene, std::string(templateName), parent)
                                    : scene->CreateObject(std::string(templateName), parent);
    if (builder) builder(root);
    return root;
}

SceneObject& SceneManager::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                       SceneObject* parent) {
    // Placed before Awake runs: the outer build scope keeps the new components waiting.
    struct Scope {
        SceneRuntime& runtime;
        ~Scope() { runtime.EndBuild(); }
    } scope{*impl};
    // Builds nest: the inner Instantiate opens and ends its own, but this one stays open until the
    // position and rotation are set. Without it, Awake could run with the root still at its
    // initial placement.
    impl->BeginBuild(parent != nullptr ? &parent->GetScene() : impl->BuildingScene());
    SceneObject& root = Instantiate(templateName, parent);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    return root;
}

// Finding

SceneObject* SceneManager::FindObjectByName(std::string_view objectName) const {
    for (Scene* s : AllScenes())
        for (const auto& o : s->objects)
            if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->Name() == objectName) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneManager::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Scene* s : AllScenes())
        for (const auto& o : s->objects)
            if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    return out;
}

// Returns a new list on each call, so a caller that loops over it is not disturbed when scenes are
// loaded meanwhile. The pointers do not keep the scenes alive.
std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    out.reserve(impl->loaded.size() + 1);
    out.push_back(impl->persistent.get());
    for (const auto& s : impl->loaded)
        out.push_back(s.get());
    return out;
}

} // namespace engine
