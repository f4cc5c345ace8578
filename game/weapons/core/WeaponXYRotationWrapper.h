#pragma once

#include <vector>

#include "game/weapons/core/WeaponWrapper.h"

// One weapon of a gun model and the containers that the turret and AI gun movements turn: the
// pitch (xRotContainer) and the yaw (yRotContainer) under a fixed base.
struct RotationBodyWeapon {
    engine::Handle<Weapon> weapon;
    bool HasOwnRotationBodies = false; // authored; read-only at run time
    engine::Handle<engine::Transform> fixedContainer;
    engine::Handle<engine::Transform> xRotContainer;
    engine::Handle<engine::Transform> yRotContainer;
};

// The gun model root used by every gun: a list of rotation bodies, one per weapon.
class WeaponXYRotationWrapper : public WeaponWrapper {
public:
    std::vector<RotationBodyWeapon> rotationBodyWeapons;

    const std::vector<RotationBodyWeapon>& RotationBodyWeapons() const { return rotationBodyWeapons; }
    // The entries' weapons in list order, built on first use.
    const std::vector<engine::Handle<Weapon>>& WrappedWeapons() override;

private:
    std::vector<engine::Handle<Weapon>> wrappedWeapons;
    bool wrappedWeaponsBuilt = false;
};
