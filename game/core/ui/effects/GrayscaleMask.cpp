/*
 * Swaps the materials of all graphics under its object for one grey material and later puts them
 * back. OnEnable records each graphic and its material at the same index in two lists, and
 * OnDisable walks them together to restore.
 */
#include "game/core/ui/effects/GrayscaleMask.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

void GrayscaleMask::Awake() {
    maskComponent = engine::Handle<engine::Mask>(GetComponent<engine::Mask>());
}

void GrayscaleMask::OnEnable() {
    // The lists are rebuilt on every enable, so children added while it was disabled are included.
    maskedGraphics.clear();
    originalMaterials.clear();
    for (engine::Graphic* graphic :
         Owner().GetComponentsInChildren<engine::Graphic>(engine::IncludeInactive::Yes)) {
        maskedGraphics.emplace_back(graphic);
        originalMaterials.push_back(graphic->GetMaterial());
    }
    // Created only after all the originals are recorded, and shared by all the graphics.
    grayscaleMaterial = engine::Material::Create("Grayscale", grayscaleShader);
    grayscaleMaterial->SetFloat(ProgressProperty, 0.0f);
    for (const engine::Handle<engine::Graphic>& graphic : maskedGraphics)
        if (engine::Graphic* live = graphic.Get()) live->SetMaterial(grayscaleMaterial);
}

void GrayscaleMask::OnDisable() {
    // A graphic destroyed in the meantime is skipped but keeps its entry, so the indexes still
    // match.
    for (std::size_t i = 0; i < maskedGraphics.size(); ++i)
        if (engine::Graphic* live = maskedGraphics[i].Get()) live->SetMaterial(originalMaterials[i]);
    grayscaleMaterial.reset();
}
