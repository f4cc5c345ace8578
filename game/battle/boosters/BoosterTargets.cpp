/*
 * Picks the aircraft a booster strikes by comparing directions on the horizontal plane, so a
 * unit's height does not matter.
 */
#include "game/battle/boosters/BoosterTargets.h"

#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/player/BattleGunSystemMovement.h"

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

AircraftController* BoosterTargets::FirstAircraftInCone(float coneDegrees) {
    const BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    const BattleLevelManager* level = BattleLevelManager::Instance();
    WaveController* wave = level != nullptr ? level->CurrentWave() : nullptr;
    if (turret == nullptr || wave == nullptr) return nullptr;
    const BattleGunSystemMovement* movement = turret->battleGunSystemMovement.Get();
    const engine::Vector3 origin =
        movement != nullptr ? movement->GetTransform().Position() : turret->GetTransform().Position();
    const engine::Vector3 look = Flat(turret->GetLookDirection());
    // The first match wins, not the nearest one.
    for (AircraftController* unit : wave->GetAliveAircrafts()) {
        const engine::Vector3 toUnit = Flat(unit->GetTransform().Position() - origin);
        // A zero vector has no direction to measure, so the unit is accepted before Angle is
        // called.
        if (look.SqrMagnitude() == 0.0f || toUnit.SqrMagnitude() == 0.0f) return unit;
        // The limit applies to each side of the look. With 40 degrees and a look along z, a flat
        // offset of (4, 0, 5) is about 38.7 degrees off and is taken, while (5, 0, 5) at 45 is
        // not.
        if (engine::Vector3::Angle(look, toUnit) < coneDegrees) return unit;
    }
    return nullptr;
}
