/*
 * Applies a card skin either to projectile templates through the Pooler or directly to the model's
 * renderers; `doesSkinAppliesToProjectile` picks the path.
 */
#include "game/weapons/core/SkinMaterialHandler.h"

#include <cstddef>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/kinds/ProjectileBasedWeapon.h"

void SkinMaterialHandler::SetCurrentCardSkinConfig(const CardSkinConfig& skin) {
    SetWeaponMaterials(skin);
}

void SkinMaterialHandler::SetWeaponMaterials(const CardSkinConfig& skin) {
    if (doesSkinAppliesToProjectile) {
        // Checked before the loop, so a rejected skin leaves the pools and templates untouched.
        if (!skin.IsOneMaterialForAll) throw GameLogicException(ProjectileSkinMessage);
        Pooler* pooler = Pooler::instance();
        for (const auto& handle : projectileBasedWeaponsToApplySkin) {
            const ProjectileBasedWeapon* weapon = handle.Get();
            if (weapon == nullptr || pooler == nullptr) continue;
            // Emptied before the template changes, so projectiles pooled with the earlier material
            // are not reused.
            pooler->EmptyPool(weapon->GetProjectileRef());
            pooler->SetTemplateSharedMaterial(weapon->GetProjectileRef(), skin.material);
        }
        return;
    }
    std::size_t next = 0; // the next entry of `materials`, continuing across renderers
    for (const auto& handle : meshRenderers) {
        engine::MeshRenderer* renderer = handle.Get();
        if (renderer == nullptr) continue;
        if (skin.IsOneMaterialForAll) {
            renderer->SetSharedMaterial(skin.material);
            continue;
        }
        std::vector<std::shared_ptr<engine::Material>> slots = renderer->SharedMaterials();
        // With slots of 2 and 1 on two renderers and three materials, the first takes entries 0
        // and 1, the second entry 2. Slots beyond the list keep their material, and a missing
        // renderer uses up no entries.
        for (auto& entry : slots)
            if (next < skin.materials.size()) entry = skin.materials[next++];
        renderer->SetSharedMaterials(std::move(slots));
    }
}
