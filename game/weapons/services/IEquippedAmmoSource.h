#pragma once

class AmmoConfig;

// The equipped ammunition card's AmmoConfig, read by the weapons when the armory's show-up type
// is 0 (muzzle materials and projectile from the card).
// The battle's player's turret answers it from the armory's equipped ammunition card and
// registers it with WeaponServices while it lives.
class IEquippedAmmoSource {
public:
    virtual ~IEquippedAmmoSource() = default;
    // nullptr when no ammunition card is equipped.
    virtual const AmmoConfig* GetEquippedAmmoConfig() const = 0;
};
