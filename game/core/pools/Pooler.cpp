/*
 * Hands out copies of templates by name and takes them back at once or after a delay. GetPoolable
 * finds or creates the template's pool, whose callbacks lead back to ActionOnGet, ActionOnRelease
 * and ActionOnDestroy. A delayed release lists the copy in timedPoolableInfos, which
 * ReleaseRoutine counts down at the end of each frame until ReleasePoolable returns it to its
 * pool. These steps share the copy's TimeToDie as its state, and its Key must go on naming the
 * pool it belongs to.
 */
#include "game/core/pools/Pooler.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Require.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

namespace {

// Marks a copy in use with no release pending. It has to differ from 0, which ReleasePoolable
// reads as already idle.
constexpr float HandedOut = std::numeric_limits<float>::max();
const engine::Vector3 SpawnPoint{0.0f, -10000.0f, 0.0f}; // out of sight until placed

engine::Component& AsComponent(IPoolable& poolable) {
    auto* component = dynamic_cast<engine::Component*>(&poolable);
    if (component == nullptr) throw std::logic_error("Pooled object is somehow not Component");
    return *component;
}

// Gives null for a destroyed copy, since dynamic_cast passes a null pointer through; callers need
// only this one check.
IPoolable* Resolve(const engine::Handle<engine::Component>& copy) {
    return dynamic_cast<IPoolable*>(copy.Get());
}

} // namespace

Pooler::~Pooler() {
    // The scene is freeing its objects: leave the copies to it.
    tearingDown = true;
    // Cleared here, while the members that the pool callbacks use still exist. A destroy callback
    // sees tearingDown and leaves the copy alone.
    pools.clear();
}

void Pooler::Awake() {
    // Only an established pooler counts as a rival. Of several that have not been through Awake
    // yet, the first to run it stays and the later ones remove themselves.
    auto scenes = engine::SceneManager::Current().FindObjectsOfType<Pooler>(engine::IncludeInactive::Yes);
    const bool another = std::any_of(scenes.begin(), scenes.end(),
                                     [this](const Pooler* p) { return p != this && p->established; });
    if (another) {
        Owner().Destroy();
        return;
    }
    established = true;
}

void Pooler::OnEnable() {
    if (!established) return;
    // The old routine is stopped first: two running at once would count each delay down twice per
    // frame.
    StopRoutine(releaseRoutine);
    releaseRoutine = StartRoutine(ReleaseRoutine());
}

// Handing out

IPoolable* Pooler::GetPoolable(std::string_view templateName) {
    Pool* pool = FindPool(templateName);
    if (pool == nullptr) pool = &CreatePool(templateName);
    for (;;) {
        Copy copy = pool->Get();
        if (IPoolable* poolable = Resolve(copy)) return poolable;
        // Destroyed while idle: dropped, the next idle copy (or a new one) serves.
    }
}

Pooler::Pool& Pooler::CreatePool(std::string_view templateName) {
    const std::string name(templateName);
    // The first copy is made before its pool, because the pool's two limits are read from it. It
    // is not wasted: it waits in pendingFirstCopy for the pool's first request.
    Copy first = MakeCopy(name);
    IPoolable* poolable = Resolve(first);
    std::unique_ptr<Pool> pool;
    try {
        // Negative limits are raised to 0 before the cast, since -1 as a size_t would be the
        // largest possible size.
        pool = std::make_unique<Pool>(Pool::Callbacks{
                                          [this, name] {
                                              // pendingFirstCopy is one field for the whole
                                              // pooler. This works because GetPoolable calls Get
                                              // right after CreatePool, before another pool can
                                              // ask for a copy. Resetting it makes later requests
                                              // build new copies.
                                              if (pendingFirstCopy) {
                                                  Copy made = pendingFirstCopy;
                                                  pendingFirstCopy.Reset();
                                                  return made;
                                              }
                                              return MakeCopy(name);
                                          },
                                          [this](Copy& c) { ActionOnGet(c); },
                                          [this](Copy& c) { ActionOnRelease(c); },
                                          [this](Copy& c) { ActionOnDestroy(c); },
                                      },
                                      static_cast<std::size_t>(std::max(0, poolable->InitalCapacity())),
                                      static_cast<std::size_t>(std::max(0, poolable->MaxAmount())));
    } catch (...) {
        // A template that allows no idle copies gets no pool; its probe copy must not linger.
        first->Owner().Destroy();
        throw;
    }
    pendingFirstCopy = first;
    // The reference is taken before the pointer is moved into the map; the pool itself does not
    // move, so the reference stays valid.
    Pool& made = *pool;
    pools.emplace(name, std::move(pool));
    return made;
}

Pooler::Copy Pooler::MakeCopy(const std::string& templateName) {
    engine::SceneObject& object =
        engine::SceneManager::Current().Instantiate(templateName, SpawnPoint, engine::Quaternion::Identity());
    IPoolable* poolable = object.GetComponent<IPoolable>();
    if (poolable == nullptr) {
        object.Destroy();
        engine::Require(false, "Pooled template " + templateName + " has no poolable component at its root");
    }
    if (const auto material = templateMaterials.find(templateName); material != templateMaterials.end())
        for (engine::MeshRenderer* renderer :
             object.GetComponentsInChildren<engine::MeshRenderer>(engine::IncludeInactive::Yes))
            renderer->SetSharedMaterial(material->second);
    // Must equal the name the pool is stored under, as a release finds the pool by this key. It is
    // set before OnCreated so that the copy can already read it there.
    poolable->SetKey(templateName);
    poolable->OnCreated();
    return Copy(&AsComponent(*poolable));
}

Pooler::Pool* Pooler::FindPool(std::string_view key) const {
    auto it = pools.find(key);
    return it != pools.end() ? it->second.get() : nullptr;
}

void Pooler::ActionOnGet(Copy& copy) {
    IPoolable* poolable = Resolve(copy);
    if (poolable == nullptr) return;
    // Drops a release still pending from an earlier use, which would otherwise take the copy away
    // from its new user.
    RemovePoolableIfTimed(*poolable);
    poolable->SetTimeToDie(HandedOut);
    poolable->OnGet();
}

void Pooler::ActionOnRelease(Copy& copy) {
    if (IPoolable* poolable = Resolve(copy)) poolable->OnReleased();
}

void Pooler::ActionOnDestroy(Copy& copy) {
    if (tearingDown) return;
    IPoolable* poolable = Resolve(copy);
    if (poolable == nullptr) return;
    AsComponent(*poolable).Owner().Destroy();
}

// Taking back

void Pooler::ReleasePoolableTimed(IPoolable& poolable, float releaseTime) {
    // Checked now: an unknown copy found later by the release routine could not be released.
    engine::Require(FindPool(poolable.Key()) != nullptr, [&] {
        return "Pooled object " + AsComponent(poolable).Name() + " has no pool under key '" + poolable.Key() +
               "'";
    });
    // Exactly 0 means now. Other values are listed, so a negative one goes back at the next tick
    // rather than here.
    if (releaseTime == 0.0f) {
        RemovePoolableIfTimed(poolable);
        ReleasePoolable(poolable);
        return;
    }
    poolable.SetTimeToDie(releaseTime);
    // A repeated request replaces the pending one. Left in twice, the copy would lose the frame
    // time twice per tick.
    RemovePoolableIfTimed(poolable);
    timedPoolableInfos.emplace_back(&AsComponent(poolable));
}

void Pooler::ReleasePoolable(IPoolable& poolable) {
    Pool* pool = FindPool(poolable.Key());
    engine::Require(pool != nullptr, [&] {
        return "Pooled object " + AsComponent(poolable).Name() + " has no pool under key '" + poolable.Key() +
               "'";
    });
    if (poolable.TimeToDie() == 0.0f) {
        // Already idle: a second release would let two callers get the same copy.
        engine::Log::Warning("Pooled object " + AsComponent(poolable).Name() + " released twice");
        return;
    }
    // The idle mark is set before Release, so it is already in place when OnReleased runs.
    poolable.SetTimeToDie(0.0f);
    pool->Release(Copy(&AsComponent(poolable)));
}

void Pooler::RemovePoolableIfTimed(IPoolable& poolable) {
    const Copy copy(&AsComponent(poolable));
    auto it = std::find(timedPoolableInfos.begin(), timedPoolableInfos.end(), copy);
    if (it != timedPoolableInfos.end()) timedPoolableInfos.erase(it);
}

bool Pooler::IsTimed(const IPoolable& poolable) const {
    const auto* component = dynamic_cast<const engine::Component*>(&poolable);
    if (component == nullptr) return false;
    return std::find(timedPoolableInfos.begin(), timedPoolableInfos.end(), Copy(component)) !=
           timedPoolableInfos.end();
}

void Pooler::TickTimed(float deltaTime) {
    // i moves on only when the entry stays, because erasing brings the next entry into the same
    // slot.
    for (std::size_t i = 0; i < timedPoolableInfos.size();) {
        IPoolable* poolable = Resolve(timedPoolableInfos[i]);
        if (poolable == nullptr) {
            // The copy was destroyed while its release was pending.
            timedPoolableInfos.erase(timedPoolableInfos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A delay of 0.05 with frames of 0.02 leaves 0.03, 0.01 and then -0.01, so the copy goes
        // back on the third tick. A rest of exactly 0 stays listed until a later tick.
        const float left = poolable->TimeToDie() - deltaTime;
        poolable->SetTimeToDie(left);
        if (left < 0.0f) {
            // Erased before the release, while i is sure to name this entry; OnReleased is
            // overridable code and could change the list.
            timedPoolableInfos.erase(timedPoolableInfos.begin() + static_cast<std::ptrdiff_t>(i));
            ReleasePoolable(*poolable);
            continue;
        }
        ++i;
    }
}

// Ticks after the frame's other work, so a release requested earlier in a frame is already charged
// that frame's full delta time.
engine::Routine Pooler::ReleaseRoutine() {
    for (;;) {
        co_await engine::EndOfFrame();
        TickTimed(engine::Time::DeltaTime());
    }
}

// Searches the scene, hidden objects included, to reach copies in use as well as idle ones.
// Poolables whose key has no pool here are left alone.
void Pooler::ReleaseAllPoolables() {
    auto all = engine::SceneManager::Current().FindObjectsOfType<IPoolable>(engine::IncludeInactive::Yes);
    for (IPoolable* poolable : all) {
        if (FindPool(poolable->Key()) == nullptr) continue;
        ReturnAsChild(AsComponent(*poolable).Owner());
        // Above 0 covers both copies in use and those counting down. Idle ones stand at 0 and are
        // only moved back under the pooler.
        if (poolable->TimeToDie() > 0.0f) {
            ReleasePoolable(*poolable);
            RemovePoolableIfTimed(*poolable);
        }
    }
}

void Pooler::ReturnAsChild(engine::SceneObject& node) {
    node.GetTransform().SetParent(&Owner().GetTransform());
    node.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
}

// Emptying

void Pooler::EmptyPool(std::string_view templateName) {
    // The pool stays in the map after Clear, so copies still in use can find it by key when they
    // come back.
    if (Pool* pool = FindPool(templateName)) pool->Clear();
}

void Pooler::EmptyPooler() {
    for (auto& entry : pools)
        entry.second->Clear();
}

// Template materials

void Pooler::SetTemplateSharedMaterial(std::string_view templateName,
                                       std::shared_ptr<engine::Material> material) {
    // A null material removes the override, so later copies keep the template's own materials.
    if (!material) {
        if (const auto it = templateMaterials.find(templateName); it != templateMaterials.end())
            templateMaterials.erase(it);
        return;
    }
    // Applied in MakeCopy, so only copies made from now on get it; existing ones, idle or in use,
    // keep what they have.
    templateMaterials.insert_or_assign(std::string(templateName), std::move(material));
}

std::shared_ptr<engine::Material> Pooler::TemplateSharedMaterial(std::string_view templateName) const {
    const auto it = templateMaterials.find(templateName);
    return it != templateMaterials.end() ? it->second : nullptr;
}

// Inspection

bool Pooler::HasPool(std::string_view templateName) const {
    return FindPool(templateName) != nullptr;
}

// An unknown template also counts 0; HasPool tells it apart from a pool with nothing idle.
std::size_t Pooler::IdleCount(std::string_view templateName) const {
    const Pool* pool = FindPool(templateName);
    return pool != nullptr ? pool->CountInactive() : 0;
}
