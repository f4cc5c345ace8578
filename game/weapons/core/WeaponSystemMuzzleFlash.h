#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
class AmmoConfig;

// A muzzle flash copied to each muzzle position of a weapon: shown while a shot (or a spinning
// run) lasts.
class WeaponSystemMuzzleFlash : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> muzzleFireParticle;
    engine::Handle<engine::ParticleSystem> muzzleFlashParticle;

    void Show();
    void Hide();
    // The fire particle's renderer takes the ammunition's muzzleFireMaterial, the flash
    // particle's its muzzleFlashMaterial.
    void SetMaterial(const AmmoConfig& ammo);
};
