/*
 * Manages a renderer's material slots and works out its box and visibility. Each slot pairs a
 * material with a flag saying whether it belongs to this renderer, and the flag decides if the
 * non-shared getters must copy before handing it out. For visibility, the local box is carried
 * into world space, then tested against a camera's frustum and its cull distance for the object's
 * layer.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Require.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Returns whatever slot 0 holds, so after GetMaterial this is the renderer's own copy and no
// longer the shared original.
std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return slots.empty() ? nullptr : slots.front().material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots.empty()) slots.emplace_back();
    // Clearing the flag makes the next GetMaterial copy this material. Other slots are kept.
    slots.front() = Slot{std::move(material), false};
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(slots.size());
    for (const Slot& s : slots)
        out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots.clear();
    for (auto& m : materials)
        slots.push_back(Slot{std::move(m), false});
}

void Renderer::MakeOwn(Slot& entry) {
    // A slot already owned is not copied again, so repeated calls return the same instance and
    // keep earlier edits. An empty slot has nothing to copy.
    if (entry.own || !entry.material) return;
    entry.material = entry.material->CreateInstance();
    entry.own = true;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (slots.empty()) return nullptr;
    MakeOwn(slots.front());
    return slots.front().material;
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(slots.size());
    for (Slot& s : slots) {
        MakeOwn(s);
        out.push_back(s.material);
    }
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (slots.empty()) slots.emplace_back();
    // Worked out before the move, which leaves the pointer null. A given material is installed
    // without a copy, and a null one leaves the slot not owned.
    bool own = material != nullptr;
    slots.front() = Slot{std::move(material), own};
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots.clear();
    for (auto& m : materials) {
        bool own = m != nullptr;
        slots.push_back(Slot{std::move(m), own});
    }
}

bool Renderer::HasInstancedMaterial(int index) const {
    Require(index >= 0 && index < MaterialCount(), "Renderer::HasInstancedMaterial: slot out of range");
    return slots[static_cast<std::size_t>(index)].own;
}

Bounds Renderer::LocalBounds() const {
    return localBounds;
}

void Renderer::SetLocalBounds(const Bounds& bounds) {
    localBounds = bounds;
    // The flag makes MeshRenderer use this box even when its object has a mesh.
    hasLocalBounds = true;
}

void Renderer::ResetLocalBounds() {
    localBounds = Bounds{Vector3::Zero(), Vector3{0.5f, 0.5f, 0.5f}};
    hasLocalBounds = false;
}

Bounds Renderer::WorldBounds() const {
    // A virtual call, so a MeshRenderer supplies its mesh's box here.
    Bounds local = LocalBounds();
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    Vector3 center = m.MultiplyPoint3x4(local.center);
    // Each world half extent is the sum of the local extents projected by the absolute matrix.
    Vector3 e = local.extents;
    // A quarter turn about z turns extents (2, 1, 0.5) into (1, 2, 0.5). Without the absolute
    // values, the -1 in that matrix would make an extent negative.
    Vector3 extents{std::fabs(m.At(0, 0)) * e.x + std::fabs(m.At(0, 1)) * e.y + std::fabs(m.At(0, 2)) * e.z,
                    std::fabs(m.At(1, 0)) * e.x + std::fabs(m.At(1, 1)) * e.y + std::fabs(m.At(1, 2)) * e.z,
                    std::fabs(m.At(2, 0)) * e.x + std::fabs(m.At(2, 1)) * e.y + std::fabs(m.At(2, 2)) * e.z};
    return {center, extents};
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!IsActiveAndEnabled()) return false;
    Bounds box = WorldBounds();
    if (!camera.IsBoundsInFrustum(box)) return false;
    Vector3 eye = camera.GetTransform().Position();
    float distance = 0.0f;
    if (camera.LayerCullSpherical()) {
        distance = Vector3::Distance(eye, box.ClosestPoint(eye));
    } else {
        // Depth of the nearest part of the box along the view axis.
        Vector3 f = camera.GetTransform().Forward();
        // Half the box's length along the view direction. With the centre 10 units ahead and a
        // reach of 0.5, the distance is 9.5; a box reaching back past the eye would go negative
        // and is held at 0.
        float reach =
            std::fabs(f.x) * box.extents.x + std::fabs(f.y) * box.extents.y + std::fabs(f.z) * box.extents.z;
        distance = std::max(0.0f, Vector3::Dot(box.center - eye, f) - reach);
    }
    return camera.IsVisibleAtDistance(Owner().Layer(), distance);
}

bool Renderer::IsVisible() const {
    // Stops at the first camera that sees the box, and gives false when there are no cameras.
    for (Camera* camera : Camera::AllCameras())
        if (IsVisibleFrom(*camera)) return true;
    return false;
}

// The mesh is looked up on each call, so a swapped mesh shows up at once. Without a filter or
// mesh, the base class's stored box is used.
Bounds MeshRenderer::LocalBounds() const {
    if (!HasLocalBoundsOverride())
        if (auto* filter = GetComponent<MeshFilter>())
            if (filter->SharedMesh()) return filter->SharedMesh()->GetBounds();
    return Renderer::LocalBounds();
}

} // namespace engine
