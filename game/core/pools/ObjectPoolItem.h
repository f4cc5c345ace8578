#pragma once

#include <deque>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/pools/AbstractPoolableObject.h"
#include "game/core/pools/PoolType.h"

namespace engine {
class SceneObject;
}

// One kind of the legacy pool: a first-in first-out queue of idle copies of a template, all
// kept under one container.
struct ObjectPoolItem {
    // Queue
    void Init() { CreateQueue(); }
    void CreateQueue();
    void AddPoolableObject();
    void Enqueue(AbstractPoolableObject& poolable);
    // The copy at the front (inactive), grown by one first when empty and allowed to expand;
    // none, with a warning, when empty and not allowed.
    AbstractPoolableObject* Dequeue();
    void ClearQueue();
    void ResetQueue();
    // Destroys every child of the container.
    void ClearPooledObjectsContainer();

    engine::SceneObject* GetContainer() const { return container.Get(); }
    PoolType GetPoolType() const { return type; }
    std::size_t QueuedCount() const { return queue.size(); }

    PoolType type = PoolType::JetBullet;
    int amountToPool = 0;
    bool shouldExpand = false;
    engine::Handle<engine::SceneObject> container;
    std::string objectToPool; // template name
    std::deque<engine::Handle<AbstractPoolableObject>> queue;
};
