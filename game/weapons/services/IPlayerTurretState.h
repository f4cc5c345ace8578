#pragma once

#include "engine/core/Math.h"

namespace Modules::Common::Scripts {
class IWarrior;
}

// The player's turret (BattleGunSystemManager) as the weapons see it. The battle implements it
// and registers it with WeaponServices::SetPlayerTurret while the battle scene is loaded.
//
// Weapons refuse to start firing while the turret is dead, but only where a player's turret is
// expected at all (defence and duel battles): an attack battle has none in play, and outside a
// battle (the home base's gun on display) nothing is registered.
class IPlayerTurretState {
public:
    virtual ~IPlayerTurretState() = default;

    // Whether the running battle has a player's turret in play (defence and duel).
    virtual bool IsPlayerTurretExpected() const = 0;
    // The turret's isAlive: true from InitPlayer until its health reaches 0.
    virtual bool IsAlive() const = 0;
    // Unit aiming direction of the turret's barrels (GetLookDirection); zero when there is none.
    virtual engine::Vector3 GetLookDirection() const = 0;
    // The turret as the owner credited with the kills of what the battle support fires (the
    // self-guided rockets); none when there is no turret.
    virtual Modules::Common::Scripts::IWarrior* Warrior() { return nullptr; }
    // World position of the gun model (GetGunPosition); the origin when there is none.
    virtual engine::Vector3 GetGunPosition() const { return {}; }
};
