#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Scene.h"

namespace engine {

class FrameLoop;
class RoutineScheduler;
class SceneRuntime;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload. Loading advances over a few frames up to
// 0.9; with AllowSceneActivation off it holds at 0.9; once allowed, the scene is built on the
// next frame, Progress becomes 1 and IsDone true, and Completed is raised.
// Operations finish in the order they were started: one held at 0.9 holds back the later ones
// (their progress still advances to 0.9). Loads and unloads advance at the start of Update,
// so a scene activated in frame k starts and updates in frame k.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }
    Signal<>& Completed() { return completed; }
    const std::string& SceneName() const { return sceneName; }

private:
    friend class SceneManager;
    friend class SceneRuntime;
    std::string sceneName;
    float progress = 0.0f;
    bool done = false;
    bool allowActivation = true;
    int framesLeft = 0;
    Signal<> completed;
};

// Builds a scene's objects and sets their authored values (from assets/).
using SceneBuilder = std::function<void(Scene&)>;
// Builds a template (prefab) under the given root object.
using TemplateBuilder = std::function<void(SceneObject& root)>;
// Makes a template's root object in a scene (with the transform type the template needs).
using TemplateRootFactory = std::function<SceneObject&(Scene& scene, std::string name, SceneObject* parent)>;

// Loaded scenes, scene loading, templates and the component update passes.
// One SceneManager is current at a time (the newest alive); it inserts its update passes
// into the FrameLoop it is given (FixedUpdate, Update and LateUpdate at StepOrder::Components,
// the start of queued components before each, Cleanup at StepOrder::Destruction) and owns the
// RoutineScheduler that runs routines and tasks on that loop.
//
// Unloading a scene (Single loads, UnloadSceneAsync) destroys its objects as Destroy does:
// handles read empty at once and OnDisable/OnDestroy run in the frame's Cleanup. Destroying
// the SceneManager frees every object without calling their callbacks.
class SceneManager {
public:
    explicit SceneManager(FrameLoop& loop);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current(); // throws when none exists
    static SceneManager* TryCurrent();

    // Registration
    void RegisterScene(std::string sceneName, SceneBuilder builder, int asyncLoadFrames = 3);
    bool HasScene(std::string_view sceneName) const;
    void RegisterTemplate(std::string templateName, TemplateBuilder builder);
    // A template whose root has a transform of type TransformT (RectTransform for UI templates).
    template <class TransformT> void RegisterTemplateWith(std::string templateName, TemplateBuilder builder) {
        RegisterTemplateWithRoot(std::move(templateName), std::move(builder),
                                 [](Scene& scene, std::string name, SceneObject* parent) -> SceneObject& {
                                     return scene.CreateObjectWith<TransformT>(std::move(name), parent);
                                 });
    }
    void RegisterTemplateWithRoot(std::string templateName, TemplateBuilder builder,
                                  TemplateRootFactory root);
    bool HasTemplate(std::string_view templateName) const;

    // Loading. LoadScene builds at once; Single unloads every other loaded scene first
    // (objects kept by DontDestroyOnLoad survive). Unknown names are contract errors.
    Scene& LoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects over the next frame; Completed follows the unloaded notice.
    // Unloading a scene that already has an unload pending returns that operation. The
    // persistent scene cannot be unloaded (contract error).
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    // By name (the first loaded scene of that name); a name with no loaded scene logs a
    // warning and returns an operation that is already done.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view sceneName);

    Scene* ActiveScene() const; // new objects made without a scene go here
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view sceneName) const;
    int SceneCount() const; // loaded scenes, the persistent one excluded
    Scene* GetSceneAt(int index) const;
    Scene& PersistentScene(); // holds DontDestroyOnLoad objects

    Signal<Scene&, LoadSceneMode>& SceneLoaded() { return sceneLoaded; }
    Signal<Scene&>& SceneUnloaded() { return sceneUnloaded; }
    Signal<Scene&>& ActiveSceneChanged() { return activeSceneChanged; }

    // Templates: builds the template under a new root object in the given (or active) scene;
    // Awake and OnEnable run after the builder returns.
    SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
    SceneObject& Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);

    // Finding, across loaded scenes (persistent scene first).
    template <class T> T* FindObjectOfType(IncludeInactive inactive = IncludeInactive::No) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(IncludeInactive inactive = IncludeInactive::No) const;
    // The components of type T in every loaded scene, inactive and disabled ones included, in
    // FindObjectsOfType's order. Kept between calls and rebuilt only after what a scan finds
    // changed (SceneObject::MembershipVersion), so a per-frame caller neither scans the scenes nor
    // allocates; it filters what it needs (ActiveInHierarchy, Enabled). The list holds until the
    // next such change.
    template <class T> const std::vector<T*>& CachedObjectsOfType() const;
    SceneObject* FindObjectByName(std::string_view objectName) const; // active objects only
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    // Loaded scenes in load order, the persistent scene first.
    std::vector<Scene*> AllScenes() const;

    RoutineScheduler& Routines() const;
    FrameLoop& Loop() const;

    // Diagnostics: the component callbacks a frame would run now (enabled, alive, started),
    // per pass; FixedUpdate runs once per fixed step.
    struct FrameCallbackCounts {
        std::size_t update = 0;
        std::size_t lateUpdate = 0;
        std::size_t fixedUpdate = 0;
    };
    FrameCallbackCounts FrameCallbacks() const;

private:
    friend class Scene;
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneRuntime;
    SceneRuntime& Runtime() const { return *impl; }
    std::unique_ptr<SceneRuntime> impl;
    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene&> sceneUnloaded;
    Signal<Scene&> activeSceneChanged;
};

template <class T> T* SceneManager::FindObjectOfType(IncludeInactive inactive) const {
    std::vector<T*> out;
    for (Scene* s : AllScenes()) {
        s->CollectComponents(out, inactive, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

template <class T> const std::vector<T*>& SceneManager::CachedObjectsOfType() const {
    struct Cache {
        const SceneManager* owner = nullptr;
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<T*> list;
    };
    static Cache cache;
    if (cache.owner != this || cache.version != SceneObject::MembershipVersion()) {
        cache.list.clear();
        for (Scene* s : AllScenes())
            s->CollectComponents(cache.list, IncludeInactive::Yes, false);
        cache.owner = this;
        cache.version = SceneObject::MembershipVersion();
    }
    return cache.list;
}

template <class T> std::vector<T*> SceneManager::FindObjectsOfType(IncludeInactive inactive) const {
    std::vector<T*> out;
    for (Scene* s : AllScenes())
        s->CollectComponents(out, inactive, false);
    return out;
}

} // namespace engine
