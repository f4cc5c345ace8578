#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "game/core/quality/QualityTierListener.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

// Puts the current tier's material into one material slot of a renderer (any platform).
class MaterialGraphicsTierSetup : public QualityTierListener {
public:
    engine::Handle<engine::Renderer> meshRenderer; // found on the object when not set
    int materialIndexOnRenderer = 0;
    std::shared_ptr<engine::Material> tier1Material;
    std::shared_ptr<engine::Material> tier2Material; // group Second: never read
    std::shared_ptr<engine::Material> tier3Material;
    std::shared_ptr<engine::Material> tier4Material;

    void OnQualityTierChanged(const QualityTier& qualityTier) override;

protected:
    void Awake() override;
};
