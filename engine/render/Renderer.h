#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What makes an object visible: material slots, a local box placed by the transform, sorting and
// shadow state. Nothing is drawn headless; visibility is worked out from the cameras.
//
// Materials: the shared ones are used as given (several renderers may hold the same one).
// GetMaterial/GetMaterials replace each shared slot by this renderer's own copy the first time
// they are called, so later edits touch this renderer alone; SetMaterial(s) installs materials
// as this renderer's own, and SetSharedMaterial(s) makes the slots shared again.
class Renderer : public Component {
public:
    Renderer() = default;

    // Shared materials
    int MaterialCount() const { return static_cast<int>(slots.size()); }
    std::shared_ptr<Material> SharedMaterial() const;           // slot 0, nullptr when there are no slots
    void SetSharedMaterial(std::shared_ptr<Material> material); // slot 0, made when missing
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Own materials (instances)
    std::shared_ptr<Material> GetMaterial(); // slot 0's own copy; nullptr when the slot is empty
    std::vector<std::shared_ptr<Material>> GetMaterials();
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // True when slot 0 (or the given one) holds this renderer's own material.
    bool HasInstancedMaterial(int index = 0) const;

    // Bounds. The local box defaults to a unit box; MeshRenderer takes its mesh's box unless one
    // was set here.
    virtual Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);
    void ResetLocalBounds();
    bool HasLocalBoundsOverride() const { return hasLocalBounds; }
    // The local box carried through the transform (position, rotation, scale), boxed again.
    Bounds WorldBounds() const;

    // Sorting
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string layer) { sortingLayerName = std::move(layer); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Shadows
    ShadowCastingMode ShadowCasting() const { return shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { shadowCasting = mode; }
    bool ReceivesShadows() const { return receiveShadows; }
    void SetReceivesShadows(bool receive) { receiveShadows = receive; }

    // Visibility: enabled, active, on a layer the camera draws, inside its frustum and its cull
    // distance for that layer.
    bool IsVisibleFrom(const Camera& camera) const;
    bool IsVisible() const; // from any enabled camera

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
    };
    void MakeOwn(Slot& entry);

    std::vector<Slot> slots;
    Bounds localBounds{Vector3::Zero(), Vector3{0.5f, 0.5f, 0.5f}};
    bool hasLocalBounds = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receiveShadows = true;
};

// A renderer whose box comes from the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    Bounds LocalBounds() const override;
};

} // namespace engine
