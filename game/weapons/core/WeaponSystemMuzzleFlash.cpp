#include "game/weapons/core/WeaponSystemMuzzleFlash.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "game/weapons/core/AmmoConfig.h"

void WeaponSystemMuzzleFlash::Show() {
    Owner().SetActive(true);
}

void WeaponSystemMuzzleFlash::Hide() {
    Owner().SetActive(false);
}

void WeaponSystemMuzzleFlash::SetMaterial(const AmmoConfig& ammo) {
    if (engine::ParticleSystem* fire = muzzleFireParticle.Get())
        if (auto* renderer = fire->GetComponent<engine::ParticleSystemRenderer>())
            renderer->SetSharedMaterial(ammo.muzzleFireMaterial);
    if (engine::ParticleSystem* flash = muzzleFlashParticle.Get())
        if (auto* renderer = flash->GetComponent<engine::ParticleSystemRenderer>())
            renderer->SetSharedMaterial(ammo.muzzleFlashMaterial);
}
