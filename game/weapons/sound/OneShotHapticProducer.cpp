#include "game/weapons/sound/OneShotHapticProducer.h"

#include "game/weapons/core/Weapon.h"
#include "game/weapons/sound/WeaponFeedback.h"

void OneShotHapticProducer::InitWeaponHaptics(Weapon& weapon) {
    openFire = weapon.OnOpenFire.Subscribe([] { WeaponFeedback::ShootPulse(); });
}
