/*
 * Shows a bullet in use and sends it back to ObjectPooler under its poolType, which must therefore
 * name the queue it came from.
 */
#include "game/core/pools/AbstractPoolableObject.h"

#include "engine/core/Log.h"
#include "game/core/pools/ObjectPooler.h"

void AbstractPoolableObject::OnObjectCreated() {
    Owner().SetActive(true);
}

void AbstractPoolableObject::OnObjectDestroyed() {
    ObjectPooler* pooler = ObjectPooler::Instance();
    if (pooler == nullptr) {
        engine::Log::Error("No object pooler to take back " + Name());
        return;
    }
    pooler->SendBackPooledObject(poolType, *this);
}
