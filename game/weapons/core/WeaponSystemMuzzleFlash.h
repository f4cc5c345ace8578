#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine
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

    // Destroys the flashes in `flashes` and puts a copy of the template `flashRef` at each of
    // `positions` in their place; a template without this component is logged and skipped.
    static void ReplaceFlashes(const std::string& flashRef,
                               const std::vector<engine::Handle<engine::Transform>>& positions,
                               std::vector<engine::Handle<WeaponSystemMuzzleFlash>>& flashes);
};
