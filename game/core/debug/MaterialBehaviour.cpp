/*
 * Sets one listed colour on the material of the mesh renderer found by GetComponent; an index
 * outside the list, a missing renderer or a missing material changes nothing.
 */
#include "game/core/debug/MaterialBehaviour.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void MaterialBehaviour::SetMaterial(int colorIndex) {
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= colors.size()) return;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return;
    if (std::shared_ptr<engine::Material> material = renderer->GetMaterial()) {
        material->SetColor(colors[static_cast<std::size_t>(colorIndex)]);
    }
}
