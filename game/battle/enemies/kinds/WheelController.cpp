#include "game/battle/enemies/kinds/WheelController.h"

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void WheelController::Update() {
    // By the frame's duration: a turn by the whole game time each frame would spin the wheels
    // faster and faster the longer the game runs.
    GetTransform().Rotate(engine::Vector3::Left() * (engine::Time::DeltaTime() * _speed));
}
