#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Mesh;

// Gives its object's MeshRenderer the mesh to show.
class MeshFilter : public Component {
public:
    MeshFilter() = default;

    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy of the mesh, made on first use so edits leave the shared one alone.
    // nullptr while no mesh is set.
    std::shared_ptr<Mesh> GetMesh();

private:
    std::shared_ptr<Mesh> sharedMesh;
    bool ownsMesh = false; // sharedMesh is the copy GetMesh made
};

} // namespace engine
