/*
 * Shows, hides and dresses a muzzle flash, and builds a weapon's set of them. ReplaceFlashes fills
 * the caller's list with copies of a template; the other methods then work on one such copy,
 * switching its whole object on or off or changing its particle materials.
 */
#include "game/weapons/core/WeaponSystemMuzzleFlash.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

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
    // Each particle system is handled on its own, so a template may have just one of them, or one
    // without a renderer.
    if (engine::ParticleSystem* fire = muzzleFireParticle.Get())
        if (auto* renderer = fire->GetComponent<engine::ParticleSystemRenderer>())
            renderer->SetSharedMaterial(ammo.muzzleFireMaterial);
    if (engine::ParticleSystem* flash = muzzleFlashParticle.Get())
        if (auto* renderer = flash->GetComponent<engine::ParticleSystemRenderer>())
            renderer->SetSharedMaterial(ammo.muzzleFlashMaterial);
}

void WeaponSystemMuzzleFlash::ReplaceFlashes(const std::string& flashRef,
                                             const std::vector<engine::Handle<engine::Transform>>& positions,
                                             std::vector<engine::Handle<WeaponSystemMuzzleFlash>>& flashes) {
    // The old objects must be destroyed before the list is cleared, since these handles are how
    // they are reached.
    for (auto& flash : flashes)
        if (WeaponSystemMuzzleFlash* old = flash.Get()) old->Owner().Destroy();
    flashes.clear();
    auto& scenes = engine::SceneManager::Current();
    for (const auto& position : positions) {
        engine::Transform* at = position.Get();
        // Positions that are gone get no flash, so the list can be shorter than positions and
        // their indexes need not match.
        if (at == nullptr) continue;
        engine::SceneObject& copy =
            scenes.Instantiate(flashRef, at->Position(), at->Rotation(), &at->Owner());
        auto* flash = copy.GetComponent<WeaponSystemMuzzleFlash>();
        if (flash == nullptr) {
            // The copy is already in the scene at this point and would stay there unlisted if it
            // were not destroyed.
            copy.Destroy();
            engine::Log::Error("Muzzle flash template " + flashRef + " has no WeaponSystemMuzzleFlash");
            continue;
        }
        flashes.emplace_back(flash);
    }
}
