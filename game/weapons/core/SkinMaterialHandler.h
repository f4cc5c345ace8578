#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

class ProjectileBasedWeapon;
struct CardSkinConfig;

// On a gun model: puts a card skin's materials on the model's renderers, or, for a projectile
// skin, on every projectile its projectile weapons fire from now on.
class SkinMaterialHandler : public engine::Component {
public:
    static constexpr const char* ProjectileSkinMessage =
        "Handler tries to put skin on projectile but config does not support material ref for "
        "'IsOneMaterialForAll'";

    // Authored
    bool doesSkinAppliesToProjectile = false;
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers; // in slot order
    std::vector<engine::Handle<ProjectileBasedWeapon>> projectileBasedWeaponsToApplySkin;

    void SetCurrentCardSkinConfig(const CardSkinConfig& skin);
    // GameLogicException ProjectileSkinMessage for a projectile skin without one material.
    void SetWeaponMaterials(const CardSkinConfig& skin);
};
