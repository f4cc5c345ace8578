#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolType.h"

// Base of the legacy pooled bullets, served by ObjectPooler by kind.
class AbstractPoolableObject : public engine::Component {
public:
    PoolType GetPoolType() const { return poolType; }

    // Called by the user once the copy is placed: shows it.
    virtual void OnObjectCreated();
    // Hands the copy back to its kind's queue.
    virtual void OnObjectDestroyed();

    PoolType poolType = PoolType::JetBullet; // set in the template
};
