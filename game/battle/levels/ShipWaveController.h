#pragma once

#include "engine/scene/Component.h"
#include "game/battle/levels/WaveController.h"

// The root of a wave used as an environment variant (ship, beach or desert wave) under a wave.
class ShipWaveController : public engine::Component {
public:
    MissileEnemyGroups missileEnemies;
};
