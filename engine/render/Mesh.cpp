/*
 * Holds vertices, triangle indices and a bounding box, and keeps the indices within the vertex
 * list. Vertices must be set before the triangles that use them, because SetTriangles checks
 * against the current count. Both setters copy their input.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

Mesh::Mesh(std::string name_) : name(std::move(name_)) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    return std::make_shared<Mesh>(std::move(name));
}

void Mesh::SetVertices(std::span<const Vector3> positions) {
    vertices.assign(positions.begin(), positions.end());
    // Triangles that point past the new vertices would be broken; drop them as the setter shrinks.
    for (int index : triangles)
        if (index >= VertexCount()) {
            // One bad index drops the whole list, not just its triangle. Going from 8 vertices to
            // 4 clears a list that uses index 5 but keeps one that stays within 0 to 3.
            triangles.clear();
            break;
        }
    RecalculateBounds();
}

void Mesh::SetTriangles(std::span<const int> indices) {
    // Both checks come before the assignment, so indices that fail them are not stored.
    Require(indices.size() % 3 == 0, [&] {
        return Str("Mesh ", name, ": triangle index count ", indices.size(), " is not a multiple of 3");
    });
    for (int index : indices)
        Require(index >= 0 && index < VertexCount(), [&] {
            return Str("Mesh ", name, ": triangle index ", index, " outside ", VertexCount(), " vertices");
        });
    triangles.assign(indices.begin(), indices.end());
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds{};
        return;
    }
    // Starts from a real vertex, not from zero, so a mesh far from the origin does not get a box
    // stretched to include it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    bounds = Bounds{};
}

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size, std::string name) {
    auto mesh = Create(std::move(name));
    Vector3 h = size * 0.5f;
    const Vector3 corners[] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                               {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Two triangles per side, indexing the corners above: 0 to 3 are the -z side and 4 to 7 the +z
    // side. For each triangle a, b, c the cross product (b - a) x (c - a) points out of the box;
    // keep that order when editing.
    constexpr int faces[] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                             3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    mesh->SetVertices(corners);
    mesh->SetTriangles(faces);
    return mesh;
}

} // namespace engine
