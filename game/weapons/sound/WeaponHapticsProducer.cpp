/*
 * Binds haptics to the weapon on the same object if a player owns it. The owner is read once, at
 * Start, so it must be set by then.
 */
#include "game/weapons/sound/WeaponHapticsProducer.h"

#include "game/core/combat/IWarrior.h"
#include "game/weapons/core/Weapon.h"

void WeaponHapticsProducer::Start() {
    Weapon* weapon = GetComponent<Weapon>();
    if (weapon == nullptr) return;
    const Modules::Common::Scripts::IWarrior* warrior = weapon->WarriorBelonged();
    if (warrior == nullptr || !warrior->WarriorInfo().IsPlayer()) return;
    InitWeaponHaptics(*weapon);
}
