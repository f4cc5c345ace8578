/*
 * Holds a mesh that may be shared and swaps in a private copy when GetMesh first asks for one.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    // The new mesh counts as shared, so the next GetMesh copies again.
    ownsMesh = false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (sharedMesh && !ownsMesh) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->SetName(sharedMesh->Name() + " Instance");
        sharedMesh = std::move(copy);
        ownsMesh = true;
    }
    return sharedMesh;
}

} // namespace engine
