#pragma once

#include "engine/scene/Component.h"

class Weapon;

// A weapon's sound, placed next to the Weapon on its object. When its object starts it binds to
// that weapon's events, whoever owns the weapon.
class WeaponSound : public engine::Component {
public:
    virtual void InitWeaponSound(Weapon& weapon) = 0;
    // Volume of every source of the sound (AI-controlled guns play quieter).
    virtual void SetGlobalVolume(float volume) = 0;

protected:
    void Start() override;
};
