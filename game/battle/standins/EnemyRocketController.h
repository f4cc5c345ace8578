#pragma once

#include "engine/scene/Component.h"

// FIXME(stand-in): the enemy weapons issue replaces this with the enemy rocket (a target of the
// player's weapons that explodes on any hit). The level manager only keeps the rockets in flight.
class EnemyRocketController : public engine::Component {};
