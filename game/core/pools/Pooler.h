#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/base/Singleton.h"
#include "game/core/pools/IPoolable.h"

namespace engine {
class Material;
}

// Pools of reusable copies, one per template (keyed by template name). Copies are made on
// demand, handed out with GetInstance, taken back at once or after a delay of scaled time, and
// all brought home by ReleaseAllPoolables. A second pooler destroys its own object.
//
// Copies are held by handle: one destroyed by anyone else is dropped, never handed out again.
class Pooler : public Singleton<Pooler> {
public:
    ~Pooler() override;

    // Handing out
    template <class T> T* GetInstance(std::string_view templateName) {
        return dynamic_cast<T*>(GetPoolable(templateName));
    }
    IPoolable* GetPoolable(std::string_view templateName);

    // Taking back
    void ReleasePoolableTimed(IPoolable& poolable, float releaseTime);
    void ReleasePoolable(IPoolable& poolable);
    void RemovePoolableIfTimed(IPoolable& poolable);
    void ReleaseAllPoolables();

    // Moves the node under the pooler's object at local position zero.
    void ReturnAsChild(engine::SceneObject& node);

    // Emptying: destroys idle copies; copies handed out are untouched.
    void EmptyPool(std::string_view templateName);
    void EmptyPooler();

    // Template materials: every mesh renderer (children included) of each copy made from now on
    // shares `material`; nullptr forgets it. Idle copies are left as they are (EmptyPool them).
    void SetTemplateSharedMaterial(std::string_view templateName, std::shared_ptr<engine::Material> material);
    std::shared_ptr<engine::Material> TemplateSharedMaterial(std::string_view templateName) const;

    // Inspection
    bool HasPool(std::string_view templateName) const;
    std::size_t IdleCount(std::string_view templateName) const;
    std::size_t TimedCount() const { return timedPoolableInfos.size(); }
    bool IsTimed(const IPoolable& poolable) const;

protected:
    void Awake() override;
    void OnEnable() override;
    virtual void OnSceneUnloaded() {}

private:
    using Copy = engine::Handle<engine::Component>;
    using Pool = engine::ObjectPool<Copy>;

    Pool& CreatePool(std::string_view templateName);
    Copy MakeCopy(const std::string& templateName);
    Pool* FindPool(std::string_view key) const;
    void ActionOnGet(Copy& copy);
    void ActionOnRelease(Copy& copy);
    void ActionOnDestroy(Copy& copy);
    void TickTimed(float deltaTime);
    engine::Routine ReleaseRoutine();

    std::vector<Copy> timedPoolableInfos; // pending timed releases, in scheduling order
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> templateMaterials;
    engine::RoutineHandle releaseRoutine;
    Copy pendingFirstCopy;    // made to read the template's pool sizes, handed out first
    bool established = false; // false for a duplicate that destroys itself
    bool tearingDown = false;
};
