#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

// On the template of an ammunition card: the muzzle materials and the projectile that the
// modern weapons take from the equipped card when the armory's show-up type is 0.
// The templates are the weapons' (AmmoTemplates, named by the ammunition cards' prefab).
class AmmoConfig : public engine::Component {
public:
    std::shared_ptr<engine::Material> muzzleFlashMaterial;
    std::shared_ptr<engine::Material> muzzleFireMaterial;
    std::string Projectile; // Projectile template
};
