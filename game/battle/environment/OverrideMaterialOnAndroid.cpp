/*
 * Start swaps the renderer's material; a missing renderer or unset material changes nothing.
 */
#include "game/battle/environment/OverrideMaterialOnAndroid.h"

#include "engine/render/Renderer.h"

void OverrideMaterialOnAndroid::Start() {
    if (engine::MeshRenderer* renderer = _meshRenderer.Get(); renderer != nullptr && androidMaterial)
        renderer->SetMaterial(androidMaterial);
}
