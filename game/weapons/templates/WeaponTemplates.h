#pragma once

#include "engine/core/Result.h"

namespace engine {
class SceneManager;
}

// The weapons' scene templates: gun models, projectiles, hit effects and muzzle flashes, each
// registered by name and built in C++ with its authored values read from assets/weapons/ (one
// JSON per weapon or projectile kind, the hit effects in one table), and the legacy gun's
// (LegacyGunTemplates.h). Register them before a battle scene is built.
struct WeaponTemplates {
    // The default player's gun model: a cannon turret with two barrels, its root a
    // WeaponXYRotationWrapper with one rotation body (Base / Yaw / Pitch). The default gun card
    // names it.
    static constexpr const char* DefaultGunModel = "CannonTurret";
    // What it fires and the effects that go with it.
    static constexpr const char* DefaultCannonBullet = "CannonBullet_Default";
    static constexpr const char* MuzzleFlash = "MuzzleFlash";

    // Reads every weapon asset and registers the templates. A missing or broken asset is an
    // error naming the file; nothing is registered then.
    static engine::Status Register(engine::SceneManager& scenes);
};
