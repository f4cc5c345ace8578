#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/pools/ObjectPoolItem.h"

// The legacy pool of bullets by kind. Init builds a full queue per item each time it is called
// (when a battle starts); copies from earlier calls are not reused.
class ObjectPooler : public engine::Component {
public:
    static ObjectPooler* Instance() { return instance.Get(); } // the last one created

    void Init();
    AbstractPoolableObject* GetPooledObject(PoolType type);
    void SendBackPooledObject(PoolType type, AbstractPoolableObject& poolable);
    void ResetObjectsPool(PoolType type);

    ObjectPoolItem* FindItem(PoolType type);

    std::vector<ObjectPoolItem> objectPoolItems; // set in the scene

protected:
    void Awake() override;

private:
    void InitPoolTypeObjectPairs();
    void AddPoolTypeObjectPair(PoolType type, std::size_t index);
    ObjectPoolItem& ItemOf(PoolType type);

    static inline engine::Handle<ObjectPooler> instance;
    std::map<PoolType, std::size_t> poolTypeObjectPairs; // kind to index in objectPoolItems
};
