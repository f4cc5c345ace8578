/*
 * Keeps idle bullet copies of one template and hands them out in the order they came in. Copies
 * leave at head and return at the end of the list through Enqueue, which hides them first. The
 * queue holds handles, so a copy may be destroyed while it waits, and Dequeue then skips it.
 * Clearing the queue only forgets the copies; ClearPooledObjectsContainer is what destroys them.
 */
#include "game/core/pools/ObjectPoolItem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/scene/SceneManager.h"

namespace {

std::string KindText(PoolType type) {
    return std::to_string(static_cast<int>(type));
}

} // namespace

void ObjectPoolItem::CreateQueue() {
    ClearQueue();
    for (int i = 0; i < amountToPool; ++i)
        AddPoolableObject();
}

void ObjectPoolItem::AddPoolableObject() {
    engine::SceneObject& object = engine::SceneManager::Current().Instantiate(objectToPool, container.Get());
    auto* poolable = object.GetComponent<AbstractPoolableObject>();
    if (poolable == nullptr) {
        object.Destroy();
        engine::Require(false, "Pooled template " + objectToPool + " has no poolable bullet at its root");
    }
    Enqueue(*poolable);
}

void ObjectPoolItem::Enqueue(AbstractPoolableObject& poolable) {
    poolable.Owner().SetActive(false);
    const engine::Handle<AbstractPoolableObject> handle(&poolable);
    // The search starts at head because the slots before it may still name copies in use, and
    // those are allowed to come back.
    if (std::find(queue.begin() + static_cast<std::ptrdiff_t>(head), queue.end(), handle) != queue.end()) {
        // Queued twice, it would be handed out to two users.
        engine::Log::Warning("Pooled bullet " + poolable.Name() + " sent back twice");
        return;
    }
    queue.push_back(handle);
}

AbstractPoolableObject* ObjectPoolItem::Dequeue() {
    // Copies destroyed while queued are dropped.
    while (head < queue.size() && !queue[head])
        ++head;
    if (head == queue.size() && shouldExpand) AddPoolableObject();
    if (head == queue.size()) {
        engine::Log::Warning("No idle pooled bullet of kind " + KindText(type) + " (" + objectToPool + ")");
        return nullptr;
    }
    AbstractPoolableObject* front = queue[head].Get();
    ++head;
    // The copies handed out leave the front once they are half the list: erasing keeps the
    // list's storage.
    if (head * 2 >= queue.size()) {
        // With 10 copies queued and none returned, this happens at the fifth hand-out: 5 * 2 >=
        // 10, so the other 5 move to the front.
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    return front;
}

void ObjectPoolItem::ClearQueue() {
    queue.clear();
    head = 0;
}

void ObjectPoolItem::ResetQueue() {
    ClearQueue();
    CreateQueue();
}

void ObjectPoolItem::ClearPooledObjectsContainer() {
    engine::SceneObject* parent = container.Get();
    if (parent == nullptr) return;
    // The list is a copy, so destroying children cannot disturb the walk.
    std::vector<engine::Transform*> children = parent->GetTransform().Children();
    for (engine::Transform* child : children)
        child->Owner().Destroy();
}
