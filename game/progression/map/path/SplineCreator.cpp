/*
 * Starts a curve from the object's position, dropping z: (3, 5, 7) gives (3, 5).
 */
#include "game/progression/map/path/SplineCreator.h"

#include "engine/scene/Transform.h"

void SplineCreator::CreateSpline() {
    const engine::Vector3 position = GetTransform().Position();
    spline = Spline({position.x, position.y});
}
