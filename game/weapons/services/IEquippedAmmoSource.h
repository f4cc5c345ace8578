#pragma once

class AmmoConfig;

// The equipped ammunition card's AmmoConfig, read by the weapons when the armory's show-up type
// is 0 (muzzle materials and projectile from the card).
// FIXME(stand-in): ArmoryManager.GetEquippedAmmoConfig implements it and registers with
// WeaponServices.
class IEquippedAmmoSource {
public:
    virtual ~IEquippedAmmoSource() = default;
    // nullptr when no ammunition card is equipped.
    virtual const AmmoConfig* GetEquippedAmmoConfig() const = 0;
};
