/*
 * Builds the weapon list from the rotation bodies on the first call; entries added to
 * rotationBodyWeapons later do not appear in it.
 */
#include "game/weapons/core/WeaponXYRotationWrapper.h"

#include "game/weapons/core/Weapon.h"

const std::vector<engine::Handle<Weapon>>& WeaponXYRotationWrapper::WrappedWeapons() {
    if (!wrappedWeaponsBuilt) {
        wrappedWeapons.clear();
        for (const RotationBodyWeapon& body : rotationBodyWeapons)
            wrappedWeapons.push_back(body.weapon);
        wrappedWeaponsBuilt = true;
    }
    return wrappedWeapons;
}
