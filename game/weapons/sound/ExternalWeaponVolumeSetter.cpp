/*
 * Finds weapons below a transform and puts a setter component on each suitable weapon's own
 * object, so that outside code can change the volume of its sound later. The two static finders do
 * the search and pass each weapon and its sound to AttachTo, which stores handles to both.
 * SetVolume then goes through the stored sound handle, so a setter has to be initialised before it
 * has any effect.
 */
#include "game/weapons/sound/ExternalWeaponVolumeSetter.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/sound/WeaponSound.h"

namespace {

// Shared by both finders so that a missing weapon is reported in the same way, as an error naming
// the parent object.
void LogNoWeapon(const engine::Transform& parent) {
    engine::Log::Error("Could not find Weapon component in " + parent.Owner().Name() + "'s children.");
}

} // namespace

void ExternalWeaponVolumeSetter::Init(WeaponSound& weaponSound) {
    _weaponSound = engine::Handle<WeaponSound>(&weaponSound);
}

// The handle is resolved on each call. With no sound behind it the volume is dropped with a
// warning, not kept for later.
void ExternalWeaponVolumeSetter::SetVolume(float volume) {
    WeaponSound* sound = _weaponSound.Get();
    if (sound == nullptr) {
        engine::Log::Warning("ExternalWeaponVolumeSetter has no WeaponSound reference.");
        return;
    }
    sound->SetGlobalVolume(volume);
}

// Nothing here looks for an existing setter, so each call asks for another one. The global
// qualifier is needed because Weapon is also a method of this class.
ExternalWeaponVolumeSetter& ExternalWeaponVolumeSetter::AttachTo(::Weapon& weapon, WeaponSound& sound) {
    auto& setter = weapon.Owner().AddComponent<ExternalWeaponVolumeSetter>();
    setter.weapon = engine::Handle<::Weapon>(&weapon);
    setter.Init(sound);
    return setter;
}

bool ExternalWeaponVolumeSetter::FindWeaponAndAttachToIt(engine::Transform& parent,
                                                         engine::Handle<ExternalWeaponVolumeSetter>& setter) {
    // Emptied first so that both failure returns leave the caller without an old setter.
    setter.Reset();
    ::Weapon* weapon = parent.Owner().GetComponentInChildren<::Weapon>();
    if (weapon == nullptr) {
        LogNoWeapon(parent);
        return false;
    }
    // Only the first weapon found is tried; if it has no sound, later weapons are not searched.
    WeaponSound* sound = weapon->GetComponent<WeaponSound>();
    if (sound == nullptr) {
        engine::Log::Warning("No weapon sound component found on weapon");
        return false;
    }
    setter = engine::Handle<ExternalWeaponVolumeSetter>(&AttachTo(*weapon, *sound));
    return true;
}

bool ExternalWeaponVolumeSetter::FindAllWeaponsAndAttachToIt(
    engine::Transform& parent, std::vector<engine::Handle<ExternalWeaponVolumeSetter>>& setters) {
    setters.clear();
    const std::vector<::Weapon*> weapons = parent.Owner().GetComponentsInChildren<::Weapon>();
    if (weapons.empty()) {
        LogNoWeapon(parent);
        return false;
    }
    for (::Weapon* weapon : weapons) {
        WeaponSound* sound = weapon->GetComponent<WeaponSound>();
        if (sound == nullptr) {
            engine::Log::Warning("Ignoring weapons that have no Weapon Sound component attached to it");
            continue;
        }
        // Skipped weapons leave no gap: with three weapons of which the second has no sound, the
        // list holds two setters, so its indices need not match the weapons'.
        setters.emplace_back(&AttachTo(*weapon, *sound));
    }
    return true;
}
