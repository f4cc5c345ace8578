#include "game/modes/AttackAircraftCamera.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"

void AttackAircraftCamera::ToggleCamera() {
    // FIXME: reads the battle's own gameplay type once the battle exists; the game flow's last
    // started type is the same battle's.
    const bool attack = GameServices::Get<IGameFlow>().LastGameplayType() == GameplayType::Attack;
    if (engine::Transform* camera = cameraTransform.Get()) camera->Owner().SetActive(attack);
}
