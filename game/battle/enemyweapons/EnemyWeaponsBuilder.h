#pragma once

#include "game/battle/BattleLayers.h"
// The enemy weapons' part of the battle, built from "battle/EnemyWeapons" (bullet templates with
// their pool kind and size, rocket templates with the rockets made before the first launch
// ("pooled"), impact effects, the turret's areas) and the enemies' and waves' own assets:
//
//   templates      the bullets (one legacy pool kind each), the rockets and the bullets' impact
//                  effects, registered by name
//   battle scene   the extra-target list, the rocket pool, the legacy pool's bullet kinds, the
//                  turret's hit area ("player") and near-miss area ("playerBulletCloseArea"),
//                  and the physics layers the munitions fly on
//   units          "weapons" of an enemy asset: a list of {"kind": AircraftGunController |
//                  AircraftMachineGunController | EnemyRocketLauncher, "position": [x, y, z]
//                  (on the unit), the kind's fields}
//   waves          "queueShootingGroup" of a wave asset: {"units": [indexes of the wave's units
//                  whose machine guns fire in turn, in order], "startShootingDelay",
//                  "shootingDuration"}

#include <vector>

#include "engine/core/Result.h"
#include "engine/json/Json.h"

namespace engine {
class SceneManager;
class SceneObject;
} // namespace engine

class AircraftController;
class BattleGunSystemManager;
class ObjectPooler;

struct EnemyWeaponsBuilder {
    static constexpr const char* AssetName = "battle/EnemyWeapons";
    // Enemy bullets and rockets fly on their own layer: they never touch one another or the
    // units; the turret's areas have theirs, out of reach of the player's own shells and the
    // units.
    static constexpr int EnemyMunitionLayer = BattleLayers::EnemyMunition;
    static constexpr int PlayerAreaLayer = BattleLayers::PlayerArea;

    // Reads the asset and registers the munition templates once; a missing or broken asset is
    // an error naming it, and nothing is registered then.
    static engine::Status RegisterTemplates(engine::SceneManager& scenes);
    // The battle scene's part, under its root; the bullet kinds join the legacy pool.
    static void BuildScene(engine::SceneObject& root, ObjectPooler& pooler, BattleGunSystemManager& turret);

    // An enemy asset's "weapons" (null: none); the error says what is wrong.
    static engine::Status CheckUnitWeapons(const engine::Json& weapons);
    static void AddUnitWeapons(engine::SceneObject& unit, AircraftController& controller,
                               const engine::Json& weapons);

    // A wave asset's "queueShootingGroup" (null: none) for a wave of `unitCount` units.
    static engine::Status CheckQueueShootingGroup(const engine::Json& group, int unitCount);
    static void AddQueueShootingGroup(engine::SceneObject& wave, const engine::Json& group,
                                      const std::vector<engine::SceneObject*>& units);
};
