#pragma once

#include "game/core/combat/IPreciseWeapon.h"
#include "game/weapons/kinds/ProjectileBasedWeapon.h"

// Fires rockets; usually prewarmed, so its loaded rockets wait visible at the muzzle.
class RocketLauncher : public ProjectileBasedWeapon, public Modules::Common::Scripts::IPreciseWeapon {};
