#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Vertex positions and triangles of a model, with the local box around the vertices.
// Shared by pointer between the mesh filters that show it.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh");

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Setting the vertices recalculates the bounds.
    const std::vector<Vector3>& Vertices() const { return vertices; }
    void SetVertices(std::span<const Vector3> positions);
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    // Three vertex indices per triangle. Require: a multiple of three, every index in range.
    const std::vector<int>& Triangles() const { return triangles; }
    void SetTriangles(std::span<const int> indices);

    // Local box around the vertices; a zero box at the origin for an empty mesh.
    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& value) { bounds = value; }
    void RecalculateBounds();

    void Clear(); // no vertices, no triangles, zero bounds

    // An axis-aligned box of the given size centred at the origin (8 vertices, 12 triangles).
    static std::shared_ptr<Mesh> CreateBox(Vector3 size, std::string name = "Box");

private:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Bounds bounds;
};

} // namespace engine
