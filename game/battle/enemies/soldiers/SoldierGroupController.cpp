/*
 * Gathers the soldiers below this object and sends them all toward one point: the target's
 * position or, without a target, the group's own. Running it again rebuilds the list from empty.
 */
#include "game/battle/enemies/soldiers/SoldierGroupController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/soldiers/SoldierController.h"

void SoldierGroupController::Initialize() {
    _soldiers.clear();
    const engine::Transform* target = _target.Get();
    const engine::Vector3 point = target != nullptr ? target->Position() : GetTransform().Position();
    for (SoldierController* soldier : Owner().GetComponentsInChildren<SoldierController>()) {
        _soldiers.emplace_back(soldier);
        soldier->Initialize(point, _speed, _shootDistance, _shootingCooldown);
    }
}
