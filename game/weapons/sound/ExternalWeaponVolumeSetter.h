#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/combat/IWeaponItem.h"

class WeaponSound;

// Lets a gun owner set the volume of a weapon's sound at run time: the attack-mode enemy base
// turret and the duel opponent's gun attach setters to their weapons after initialising them and
// play them at their authored weapon volume.
class ExternalWeaponVolumeSetter : public engine::Component, public Modules::Common::Scripts::IWeaponItem {
public:
    void Init(WeaponSound& weaponSound);
    void SetVolume(float volume);
    ::Weapon* Weapon() const override { return weapon.Get(); }
    WeaponSound* Sound() const { return _weaponSound.Get(); }

    // Attaches a setter to the first weapon in the parent's subtree, when that weapon has a
    // sound. False (with a log line) when there is no weapon or it has no sound; `setter` is
    // empty then.
    static bool FindWeaponAndAttachToIt(engine::Transform& parent,
                                        engine::Handle<ExternalWeaponVolumeSetter>& setter);
    // Attaches a setter to every weapon in the parent's subtree that has a sound, in order,
    // skipping the others with a log line. True whenever a weapon was found, even when none had
    // a sound; false (with an error) when there is none. `setters` holds the new setters.
    static bool FindAllWeaponsAndAttachToIt(engine::Transform& parent,
                                            std::vector<engine::Handle<ExternalWeaponVolumeSetter>>& setters);

private:
    static ExternalWeaponVolumeSetter& AttachTo(::Weapon& weapon, WeaponSound& sound);

    engine::Handle<WeaponSound> _weaponSound;
    engine::Handle<::Weapon> weapon;
};
