#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A data-only description of a gun, read by nothing; it declares the fire pattern that Weapon
// uses and the barrel motion of the legacy GunController.
class WeaponSystemSettings : public engine::Component {
public:
    // Continuous fire, or bursts of shots with a pause after each.
    enum class ShootingType { continous = 0, burst = 1 };
    // The legacy gun's barrels spin while it fires, or recoil on each shot.
    enum class CannonMovementType { rotating = 0, linear = 1 };

    engine::Handle<engine::SceneObject> fixedContainer;
    engine::Handle<engine::SceneObject> YRotVisualContainer;
    engine::Handle<engine::SceneObject> XRotContainer;
    std::vector<engine::Handle<engine::Transform>> muzzleFlashPositions;
    std::vector<engine::Handle<engine::Transform>> bulletSpawnPositions;
    std::vector<engine::Handle<engine::Transform>> cannonContainers;
    CannonMovementType cannonMovementType = CannonMovementType::rotating;
    float damageMultiplier = 1.0f;
    ShootingType shootingType = ShootingType::continous;
    int bulletsPerSingleBurst = 0;
    bool isShotGunSound = false;
};
