/*
 * Forwards a release to the current Pooler; without one, it logs an error and the copy stays as it
 * is.
 */
#include "game/core/pools/IPoolable.h"

#include "engine/core/Log.h"
#include "game/core/pools/Pooler.h"

void IPoolable::ReleaseToPool(float releaseTime) {
    Pooler* pooler = Pooler::instance();
    if (pooler == nullptr) {
        engine::Log::Error("No pooler to take back a copy of " + Key());
        return;
    }
    pooler->ReleasePoolableTimed(*this, releaseTime);
}
