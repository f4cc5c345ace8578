#pragma once

#include "engine/events/Signal.h"
#include "game/weapons/sound/WeaponHapticsProducer.h"

// One pulse per shot, in any battle (the haptic manager's switch still applies).
class OneShotHapticProducer : public WeaponHapticsProducer {
public:
    void InitWeaponHaptics(Weapon& weapon) override;

private:
    engine::Subscription openFire;
};
