#pragma once
// Internal to engine/scene: the state behind SceneManager and the component lifecycle.
// Game code uses SceneManager, Scene, SceneObject and Component instead.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class SceneRuntime {
public:
    enum PhaseBits : std::uint8_t { UpdateBit = 1, LateUpdateBit = 2, FixedUpdateBit = 4 };

    SceneRuntime(SceneManager& manager, FrameLoop& loop);
    ~SceneRuntime();
    SceneRuntime(const SceneRuntime&) = delete;
    SceneRuntime& operator=(const SceneRuntime&) = delete;

    // Lifecycle, driven by SceneObject, Component and Transform.
    void ComponentAdded(Component& c);
    void ObjectActivated(SceneObject& o);   // activeInHierarchy turned true
    void ObjectDeactivated(SceneObject& o); // activeInHierarchy turned false
    void ComponentEnabled(Component& c);
    void ComponentDisabled(Component& c);
    void DestroyObject(SceneObject& o);
    void DestroyComponent(Component& c);
    void StopRoutines(Component& c);

    // Builders: Awake and OnEnable of components added inside wait for the outermost end.
    void BeginBuild(Scene* scene);
    void EndBuild();
    bool IsBuilding() const { return buildDepth > 0; }
    Scene* BuildingScene() const { return buildingScenes.empty() ? nullptr : buildingScenes.back(); }

    // Scenes
    struct RegisteredScene {
        std::string name;
        SceneBuilder builder;
        int asyncLoadFrames = 3;
        int buildIndex = 0;
    };
    struct RegisteredTemplate {
        std::string name;
        TemplateBuilder builder;
        TemplateRootFactory root; // empty: a plain Transform
    };
    const RegisteredScene* FindRegistered(std::string_view name) const;
    const RegisteredTemplate* FindTemplate(std::string_view name) const;
    Scene& BuildScene(const RegisteredScene& entry, LoadSceneMode mode);
    void UnloadScene(Scene& scene);
    // Hands the object and its descendants to another scene (ownership and scene pointers;
    // the caller fixes the root lists).
    void MoveToScene(SceneObject& subtreeRoot, Scene& target);
    Scene& Persistent() { return *persistent; }

    static void Report(const Component& c, std::exception_ptr error);
    SceneManager::FrameCallbackCounts FrameCallbacks() const;

private:
    friend class SceneManager;

    struct PendingOperation {
        std::shared_ptr<AsyncOperation> op;
        bool unload = false;
        LoadSceneMode mode = LoadSceneMode::Single;
        Handle<Scene> scene; // the scene to unload
        int startFrame = 0;
        int framesDone = 0;
        int totalFrames = 0;
    };

    void Awaken(Component& c);
    void TryEnable(Component& c);
    void Disable(Component& c);
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunCleanup();
    void RunOperations();
    void FinalCallbacks(SceneObject& o);
    void FinalCallbacks(Component& c);
    void MarkDestroyed(SceneObject& o);
    void PurgeDestroyed();
    void FreeObjects(std::vector<SceneObject*>& batch);
    void FreeComponent(Component& c);
    void SetActive(Scene* scene);
    void FreeAll();

    SceneManager* manager;
    FrameLoop* loop;
    RoutineScheduler scheduler; // declared early: destroyed after the scenes

    std::vector<RegisteredScene> registeredScenes;
    std::vector<RegisteredTemplate> templates;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded; // load order
    std::vector<std::unique_ptr<Scene>> dying;  // unloaded; freed once their objects are
    Scene* active = nullptr;

    int buildDepth = 0;
    std::vector<Scene*> buildingScenes;
    std::vector<Component*> pendingAwake;

    // Per-frame passes. Components join at Start and leave in Cleanup once destroyed;
    // disabled ones stay listed and are skipped.
    std::vector<Component*> pendingStart, startBatch;
    std::vector<Component*> updateList, lateUpdateList, fixedUpdateList;
    std::vector<SceneObject*> destroyedObjects, objectBatch;
    std::vector<Component*> destroyedComponents, componentBatch;
    bool purgeNeeded = false;

    std::vector<PendingOperation> operations;
    SubscriptionSet steps;
};

} // namespace engine
