/*
 * Sends one haptic pulse for each open-fire event of the weapon it is given. The haptic manager is
 * looked up once, and its handle is resolved at every shot.
 */
#include "game/weapons/sound/OneShotHapticProducer.h"

#include "game/core/audio/HapticManager.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/sound/WeaponFeedback.h"

void OneShotHapticProducer::InitWeaponHaptics(Weapon& weapon) {
    const engine::Handle<HapticManager> haptics(WeaponFeedback::FindHapticManager());
    openFire = weapon.OnOpenFire.Subscribe([haptics] { WeaponFeedback::ShootPulse(haptics.Get()); });
}
