#pragma once

#include "engine/scene/Component.h"

// One generated enemy base layout of an attack battle.
// FIXME: buildings and their placement come with the attack battle.
class AttackBaseLevelController : public engine::Component {
public:
    float attackWaveHeightIncrement = 0.0f; // height above the attack position of the attack waves
};
