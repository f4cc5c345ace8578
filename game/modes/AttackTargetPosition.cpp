/*
 * Copies a ground marker's position onto the aim point, leaving rotation and scale alone.
 */
#include "game/modes/AttackTargetPosition.h"

#include "engine/scene/Transform.h"

void AttackTargetPosition::MatchWithGroundPosition(const engine::Transform& groundPosition) {
    GetTransform().SetPosition(groundPosition.Position());
}
