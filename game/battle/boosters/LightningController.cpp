/*
 * Plays one lightning strike as a single routine started with the component. It picks a target,
 * places both ends of the bolt, triggers bolt and thunder after a very short wait, and applies the
 * kill at the end of the strike delay. The target is held as a handle across the waits and looked
 * up again before it is struck. With no aircraft in the cone the same steps run, but the bolt ends
 * at ground level and nothing is hit.
 */
#include "game/battle/boosters/LightningController.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/LightningBoltEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/boosters/BoosterTargets.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/audio/AudioManager.h"

namespace {

// Height comes from the environment's ground marker, and is 0 when there is no environment or no
// marker.
float GroundHeight() {
    const BattleEnvironmentController* environment = BattleEnvironmentManager::CurrentEnvironment();
    const engine::Transform* ground = environment != nullptr ? environment->groundPos.Get() : nullptr;
    return ground != nullptr ? ground->Position().y : 0.0f;
}

} // namespace

AircraftController* LightningController::Target() const {
    return target.Get();
}

void LightningController::Start() {
    StartRoutine(StrikeRoutine());
}

engine::Routine LightningController::StrikeRoutine() {
    AircraftController* unit = BoosterTargets::FirstAircraftInCone(ConeDegrees);
    target = engine::Handle<AircraftController>(unit);
    engine::Vector3 from;
    engine::Vector3 to;
    if (unit != nullptr) {
        to = unit->GetTransform().Position();
        // The bolt starts straight above the unit: lightningHeight is an absolute world height,
        // not an offset added to the unit's own.
        from = {to.x, lightningHeight, to.z};
    } else {
        const BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
        const engine::Vector3 at =
            turret != nullptr ? turret->GetTransform().Position() : GetTransform().Position();
        const engine::Vector3 look =
            turret != nullptr ? turret->GetLookDirection() : GetTransform().Forward();
        // Only x and z of the look are used. From a turret at x 0, z 0 looking along z, both ends
        // get x 0, z 300 and differ just in height.
        from = {at.x + MissDistance * look.x, lightningHeight, at.z + MissDistance * look.z};
        to = {from.x, GroundHeight(), from.z};
    }
    if (engine::Transform* start = startPos.Get()) start->SetPosition(from);
    if (engine::Transform* end = endPos.Get()) end->SetPosition(to);
    engine::LightningBoltEffect* bolt = lightningBoltScript.Get();
    if (bolt != nullptr) {
        bolt->SetStartPosition(from);
        bolt->SetEndPosition(to);
        if (startPos) bolt->SetStartObject(startPos.Get());
        if (endPos) bolt->SetEndObject(endPos.Get());
        if (BattleCameraController* camera = BattleCameraController::Instance())
            bolt->SetCamera(camera->cam.Get());
    }
    co_await engine::WaitSeconds(BoltDelay);
    // The bolt is fetched from its handle again because it may have been destroyed during the
    // wait.
    if ((bolt = lightningBoltScript.Get()) != nullptr) bolt->Trigger();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayThunderSound();
    // The first wait already used 0.01 s, so 0.19 s remain and the strike lands 0.2 s after the
    // start.
    co_await engine::WaitSeconds(StrikeDelay - BoltDelay);
    // The unit may have died or gone in between.
    if (AircraftController* struck = target.Get(); struck != nullptr && struck->IsAlive())
        struck->LightiningStrike();
}
