#pragma once

#include "game/core/combat/IDamageDealer.h"
#include "game/weapons/core/Weapon.h"

// A weapon that deals its damage itself (the laser); its owner gets the kills.
class NonProjectileBasedWeapon : public Weapon, public Modules::Common::Scripts::IDamageDealer {
public:
    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override { return Weapon::WarriorBelonged(); }
};
