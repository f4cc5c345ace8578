#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

// Gives its mesh the material made for the device when it starts.
class OverrideMaterialOnAndroid : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> androidMaterial;

protected:
    void Start() override;
};
