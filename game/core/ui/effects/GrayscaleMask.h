#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Graphic;
class Mask;
class Material;
} // namespace engine

// Greys out everything under the mask on its object while enabled: every graphic below (the
// mask's own and inactive ones included) draws with one grey material, and gets its own
// material back when the mask is disabled.
class GrayscaleMask : public engine::Component {
public:
    static constexpr const char* ProgressProperty = "_Progress";

    engine::Handle<engine::Mask> maskComponent; // fetched from the same object when created
    std::vector<engine::Handle<engine::Graphic>> maskedGraphics;
    std::shared_ptr<engine::Material> grayscaleMaterial;
    std::vector<std::shared_ptr<engine::Material>> originalMaterials; // in maskedGraphics order
    std::string grayscaleShader = "UI/Grayscale";                     // authored: draws UI graphics in grey

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
