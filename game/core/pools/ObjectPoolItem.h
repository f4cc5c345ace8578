#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/pools/AbstractPoolableObject.h"
#include "game/core/pools/PoolType.h"

namespace engine {
class SceneObject;
}

// One kind of the legacy pool: a first-in first-out queue of idle copies of a template, all
// kept under one container. The queue is a list read from `head`, compacted in place, so
// handing copies out and back allocates nothing once it has held its most copies.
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
    std::size_t QueuedCount() const { return queue.size() - head; }

    PoolType type = PoolType::JetBullet;
    int amountToPool = 0;
    bool shouldExpand = false;
    engine::Handle<engine::SceneObject> container;
    std::string objectToPool;                                  // template name
    std::vector<engine::Handle<AbstractPoolableObject>> queue; // idle copies from `head` on
    std::size_t head = 0;
};
