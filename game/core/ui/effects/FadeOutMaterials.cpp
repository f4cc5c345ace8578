/*
 * Swaps a renderer's shared materials for private copies and starts one delayed alpha tween per
 * copy. Everything happens in Awake; afterwards the tweens run by themselves.
 */
#include "game/core/ui/effects/FadeOutMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void FadeOutMaterials::Awake() {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (renderer == nullptr) return;
    std::vector<std::shared_ptr<engine::Material>> copies = renderer->SharedMaterials();
    for (std::shared_ptr<engine::Material>& copy : copies) {
        // An empty slot stays in the list as it is, so the other materials keep their slot
        // numbers.
        if (!copy) continue;
        // Fading the shared material itself would also fade every other mesh that draws with it.
        copy = std::make_shared<engine::Material>(*copy);
        std::shared_ptr<engine::Material> material = copy;
        engine::Tweens::To<float>([material] { return material->GetColor().a; },
                                  [material](float alpha) {
                                      // The colour is read again at each step, so only alpha is
                                      // overwritten and a tint changed during the fade survives.
                                      engine::Color color = material->GetColor();
                                      color.a = alpha;
                                      material->SetColor(color);
                                  },
                                  0.0f, fadeOutDuration)
            .SetDelay(fadeOutDelay)
            .SetTarget(material.get())
            .SetLink(renderer->Owner());
    }
    renderer->SetMaterials(std::move(copies));
}
