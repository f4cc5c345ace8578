#pragma once

#include "engine/scene/Component.h"

class Weapon;

// A weapon's pulses on the phone, placed next to the Weapon on its object. When its object starts
// it binds to that weapon only when the weapon's owner is the player; other weapons make no
// pulses. Pulses go to the haptic manager loaded when it binds.
class WeaponHapticsProducer : public engine::Component {
public:
    virtual void InitWeaponHaptics(Weapon& weapon) = 0;

protected:
    void Start() override;
};
