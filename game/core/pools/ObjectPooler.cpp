/*
 * Routes bullets by kind: a map from PoolType to an index in objectPoolItems finds the queue that
 * serves a request or takes a copy back. Init has to run before the first request, because it
 * fills the map and the queues. Since the map stores indices, objectPoolItems must not be
 * reordered after that.
 */
#include "game/core/pools/ObjectPooler.h"

#include <set>
#include <string>

#include "engine/core/Require.h"

void ObjectPooler::Awake() {
    instance = engine::Handle<ObjectPooler>(this);
}

void ObjectPooler::Init() {
    InitPoolTypeObjectPairs();
}

void ObjectPooler::InitPoolTypeObjectPairs() {
    // Checked before anything is built, so a bad list leaves no half-made queues.
    std::set<PoolType> kinds;
    for (const ObjectPoolItem& item : objectPoolItems)
        engine::Require(kinds.insert(item.type).second,
                        "ObjectPooler has two items of kind " + std::to_string(static_cast<int>(item.type)));
    poolTypeObjectPairs.clear();
    for (std::size_t i = 0; i < objectPoolItems.size(); ++i)
        AddPoolTypeObjectPair(objectPoolItems[i].type, i);
}

void ObjectPooler::AddPoolTypeObjectPair(PoolType type, std::size_t index) {
    poolTypeObjectPairs.emplace(type, index);
    objectPoolItems[index].CreateQueue();
}

ObjectPoolItem* ObjectPooler::FindItem(PoolType type) {
    auto it = poolTypeObjectPairs.find(type);
    return it != poolTypeObjectPairs.end() ? &objectPoolItems[it->second] : nullptr;
}

// For callers that need the item to exist; FindItem answers null for an unknown kind instead.
ObjectPoolItem& ObjectPooler::ItemOf(PoolType type) {
    ObjectPoolItem* item = FindItem(type);
    engine::Require(item != nullptr, [&] {
        return "ObjectPooler has no item of kind " + std::to_string(static_cast<int>(type));
    });
    return *item;
}

AbstractPoolableObject* ObjectPooler::GetPooledObject(PoolType type) {
    return ItemOf(type).Dequeue();
}

void ObjectPooler::SendBackPooledObject(PoolType type, AbstractPoolableObject& poolable) {
    ItemOf(type).Enqueue(poolable);
}

void ObjectPooler::ResetObjectsPool(PoolType type) {
    ObjectPoolItem& item = ItemOf(type);
    // The container is emptied before the queue is rebuilt; done afterwards, this would destroy
    // the new copies too.
    item.ClearPooledObjectsContainer();
    item.ClearQueue();
    item.CreateQueue();
}
