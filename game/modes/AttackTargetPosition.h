#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

// The attack mode's aim point.
class AttackTargetPosition : public engine::Component {
public:
    // Moves the aim point to the ground marker's position.
    void MatchWithGroundPosition(const engine::Transform& groundPosition);
};
