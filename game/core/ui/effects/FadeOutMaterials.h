#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

// Fades a mesh out once: when created, every material slot gets its own copy whose colour
// alpha fades to 0 over fadeOutDuration after fadeOutDelay seconds.
class FadeOutMaterials : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    float fadeOutDuration = 0.0f;
    float fadeOutDelay = 0.0f;
    std::vector<std::shared_ptr<engine::Material>> fadeOutMaterialInstances; // authored, not used

protected:
    void Awake() override;
};
