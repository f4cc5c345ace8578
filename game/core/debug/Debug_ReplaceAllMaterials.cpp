/*
 * Walks the mesh renderers of the loaded scenes and changes the shader name on the material
 * objects themselves, not on copies. A material shared by several renderers is therefore set once
 * for each of them, with the same result each time.
 */
#include "game/core/debug/Debug_ReplaceAllMaterials.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

void Debug_ReplaceAllMaterials::SwapAllMeshRenderersMaterials() {
    if (targetShader.empty()) {
        engine::Log::Error("Please assign a shader in the inspector!");
        return;
    }
    engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
    if (scenes == nullptr) return;
    for (engine::MeshRenderer* renderer :
         scenes->FindObjectsOfType<engine::MeshRenderer>(engine::IncludeInactive::Yes))
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials())
            if (material) material->SetShaderName(targetShader);
}
