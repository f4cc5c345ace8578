/*
 * Hands the weapon on the same object to the derived sound's InitWeaponSound at start, or logs an
 * error and binds nothing.
 */
#include "game/weapons/sound/WeaponSound.h"

#include "engine/core/Log.h"
#include "game/weapons/core/Weapon.h"

void WeaponSound::Start() {
    Weapon* weapon = GetComponent<Weapon>();
    if (weapon == nullptr) {
        engine::Log::Error("Weapon sound on " + Name() + " has no Weapon on its object; it stays silent");
        return;
    }
    InitWeaponSound(*weapon);
}
